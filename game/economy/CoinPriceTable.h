#pragma once
// What each product costs in coins and which entry of the product flag list buying it sets.
// Ids are case-sensitive: "dog" is a product, "Dog" is not.
#include <optional>
#include <span>
#include <string_view>

struct CoinPrice {
  std::string_view id;
  int price = 0;
  // None for the seven products whose unlock is an enciphered flag (EncryptedValuesManager).
  std::optional<int> flag;
};

std::span<const CoinPrice> CoinPrices();
std::optional<CoinPrice> FindCoinPrice(std::string_view id);
std::optional<CoinPrice> FindCoinPriceOfFlag(int flag);
