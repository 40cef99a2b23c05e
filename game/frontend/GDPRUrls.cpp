/*
 * Shows the stored consent as its opposite, a limit switch, and stores each change.
 */
#include "game/frontend/GDPRUrls.h"

#include "game/frontend/GDPRConsent.h"

void GDPRUrls::Awake() {
  engine::Toggle* toggle = limitAdTracking.Get();
  if (!toggle) return;
  // No answer yet also shows as limited.
  toggle->SetIsOnWithoutNotify(GDPRConsent::StoredConsent() != true);
  toggle->onValueChanged.AddListener(engine::Delegate<void(bool)>::Bind<&GDPRUrls::LimitDataTracking>(this));
}

void GDPRUrls::LimitDataTracking(bool limited) { GDPRConsent::StoreConsent(!limited); }
