/*
 * Checks the cheaper products first, so a locked mode is suggested before anything that costs 300.
 */
#include "game/economy/NextUnlockHint.h"

#include <optional>

#include "game/common/GameSession.h"

namespace {

// An empty flag does not equal false, so a product not yet read is not taken for locked.
bool KnownLocked(const std::optional<bool>& flag) { return flag == false; }

NextUnlockHint Toward(int price, int coinsAvailable) {
  // With 60 coins and a price of 100 the hint is 40 coins left; exactly 100 already blinks.
  if (coinsAvailable < price) return {NextUnlockHintKind::CoinsLeft, price - coinsAvailable};
  return {NextUnlockHintKind::Blink, 0};
}

}  // namespace

NextUnlockHint ChooseNextUnlockHint(int coinsAvailable) {
  if (KnownLocked(GameSession::trickOrTreatUnlocked) || KnownLocked(GameSession::endlessUnlocked))
    return Toward(100, coinsAvailable);
  if (KnownLocked(GameSession::charlieUnlocked) || KnownLocked(GameSession::hospitalUnlocked) ||
      KnownLocked(GameSession::doubleEnemyUnlocked) || KnownLocked(GameSession::dogUnlocked))
    return Toward(300, coinsAvailable);
  if (GameSession::endlessUnlocked.has_value()) return {};
  return Toward(300, coinsAvailable);
}
