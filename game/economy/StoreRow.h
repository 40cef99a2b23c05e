#pragma once
// What one row of the store window shows, worked out from the flags when asked for.
#include <optional>
#include <string>

struct StoreRow {
  std::string product;       // the product id of the coin price table, or the row's own name
  std::optional<int> price;  // in coins; none for rows that coins do not buy
  bool unlocked = false;     // padlock, buy buttons and map icon hidden, the "unlocked" label shown
};
