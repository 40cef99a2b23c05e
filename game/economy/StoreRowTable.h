#pragma once
// Which product each row of the store window stands for. The numbered rows 0 to 70 come first
// (row r shows entry r + 17 of the product flag list, the radars from row 63 on; rows 62 and
// 70 show Enemy_K7 and Enemy_C6), then the named rows of the older products.
#include <optional>
#include <span>
#include <string_view>

struct StoreRowDef {
  std::string_view product;
  std::optional<int> flag;                    // unlocked when this entry is set...
  std::optional<bool>* sessionFlag = nullptr; // ...or when this GameSession flag is true
  std::optional<int> mapIcon;
};

inline constexpr int kNumberedStoreRows = 71;

std::span<const StoreRowDef> StoreRowDefs();
