#include "game/common/Utils.h"

#include <spdlog/spdlog.h>
#include "engine/core/Report.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "game/common/ToastQueue.h"

namespace Bibloteka {

const engine::WaitForSeconds& Utils::GetDelay(float seconds) {
  // Node-based, so handed-out references survive later insertions.
  static std::unordered_map<float, engine::WaitForSeconds> delays;
  if (std::isnan(seconds)) {
    // NaN equals nothing, so it would make a new entry on every call, and a wait that never ends.
    engine::Report().Error("a delay of NaN seconds was asked for; waiting 0 s instead");
    seconds = 0.f;
  }
  return delays.try_emplace(seconds, engine::WaitForSeconds{seconds}).first->second;
}

const engine::WaitForEndOfFrame& Utils::EndOfFrame() {
  static const engine::WaitForEndOfFrame endOfFrame;
  return endOfFrame;
}

bool Utils::Probability(int chance) { return engine::Random::Range(0, 101) < chance; }

std::optional<engine::Texture2D> Utils::LoadPNG(const std::filesystem::path& filePath) {
  return engine::Texture2D::LoadFile(filePath);
}

void Utils::ShowToast(std::string_view text) {
  spdlog::info("toast: {}", text);
  ToastQueue::Push(std::string(text));
}

}  // namespace Bibloteka
