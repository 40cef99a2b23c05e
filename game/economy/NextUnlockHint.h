#pragma once
// What the result screens suggest buying next, from the cached unlock flags of GameSession.

enum class NextUnlockHintKind { None, CoinsLeft, Blink };

struct NextUnlockHint {
  NextUnlockHintKind kind = NextUnlockHintKind::None;
  int coinsLeft = 0;  // with CoinsLeft: how many coins are missing, always above 0

  bool operator==(const NextUnlockHint&) const = default;
};

// A product counts as known locked when its flag has a value and it is false. The modes cost
// 100 and the monsters and the hospital 300: a balance short of the price shows what is
// missing, one that covers it blinks the invitation to the store.
NextUnlockHint ChooseNextUnlockHint(int coinsAvailable);
