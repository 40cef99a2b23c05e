#pragma once
// Helpers the whole game uses: cached waits, shuffling, chance tests, pictures, toasts.
#include <filesystem>
#include <iterator>
#include <optional>
#include <ranges>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace Bibloteka {

class Utils {
 public:
  Utils() = delete;

  // One wait object per exact value, made on first request; any number of routines may
  // await the same one at once.
  static const engine::WaitForSeconds& GetDelay(float seconds);
  static const engine::WaitForEndOfFrame& EndOfFrame();

  // In place: while n > 1, draw k in [0, n), decrease n and swap the elements at k and n.
  // Draws from the engine's generator, so a seeded run shuffles the same way.
  template <std::ranges::random_access_range List>
  static void Shuffle(List& list) {
    auto first = std::ranges::begin(list);
    auto n = static_cast<int>(std::ranges::distance(list));
    while (n > 1) {
      const int k = engine::Random::Range(0, n);
      --n;
      std::ranges::iter_swap(first + k, first + n);
    }
  }

  // True with probability chance / 101: a draw from 0 to 100 inclusive below `chance`.
  static bool Probability(int chance);

  // Nothing, after logging why, when the file is missing or is no usable picture.
  static std::optional<engine::Texture2D> LoadPNG(const std::filesystem::path& filePath);

  // A short message for the player, shown by the window overlay.
  static void ShowToast(std::string_view text);
};

}  // namespace Bibloteka
