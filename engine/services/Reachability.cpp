#include "engine/services/Reachability.h"

namespace engine {

namespace {
bool online = true;
}  // namespace

bool Reachability::IsOnline() { return online; }
void Reachability::SetOnline(bool value) { online = value; }

}  // namespace engine
