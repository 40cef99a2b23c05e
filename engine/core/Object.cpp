/*
 * Numbers objects from 1 upwards in construction order, using one plain counter.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

}  // namespace engine
