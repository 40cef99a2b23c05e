/*
 * Splits seconds into minutes and two-digit seconds: 125 gives "2:05", and anything below zero
 * gives "0:00".
 */
#include "game/abilities/CountdownText.h"

#include <fmt/format.h>

std::string CountdownText(int seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}
