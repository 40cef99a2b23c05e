#pragma once
// The unlock flags of the seven products unlocked by message rather than by the product flag
// list (Charlie, the first hospital map, No Ads, the endless, trick-or-treat and double-enemy
// modes, the dog), kept in the obscured store and copied into the nullable flags of
// GameSession, where everything else reads them. Also keeps the date of the next
// coins-for-a-video offer.
//
// The flags are read when the manager is created, so every reader in the menu sees them from
// its first frame; a flag that already has a value in this run is not read again.
#include <string>
#include <string_view>

#include "game/common/CustomSingleton.h"

class EncryptedValuesManager : public CustomSingleton<EncryptedValuesManager> {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Observer of PRODUCT_UNLOCKED: one of the seven ids (exact match) is unlocked and stored;
  // any other id is ignored.
  void UnlockProduct(const std::string& id);
  // Direct setters, one per product, without a message; the argument is not used.
  void DoSomthingNewg1(const std::string& unused = {});  // dog
  void DoSomthingNewg2(const std::string& unused = {});  // Charlie
  void DoSomthingNewg3(const std::string& unused = {});  // hospital
  void DoSomthingNewg4(const std::string& unused = {});  // endless
  void DoSomthingNewg5(const std::string& unused = {});  // trick-or-treat
  void DoSomthingNewg6(const std::string& unused = {});  // double enemy
  void DoSomthingNewg7(const std::string& unused = {});  // No Ads
  void forest(const std::string& unused = {});
  void SetNextVideoDate(const std::string& date);

  // Stores the unlock of every product whose GameSession flag is true, so that unlocks made
  // in this run by others (the win screen, the command line) last.
  void StoreSessionUnlocks();

  // Owned by this run's GameSession flag or by the stored flag.
  static bool IsUnlocked(std::string_view id);
};
