#include "engine/ui/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  if (IsActiveAndEnabled()) Apply();
}

// While disabled it misses changes of language, so it catches up when enabled again.
void Localize::OnEnable() {
  Localization::AddChangeListener(Localization::Listener::Bind<&Localize::Apply>(this));
  Apply();
}

void Localize::OnDisable() { Localization::RemoveChangeListener(Localization::Listener::Bind<&Localize::Apply>(this)); }

void Localize::Apply() {
  if (term_.empty()) return;
  Text* text = GetGameObject().GetComponent<Text>();
  if (!text) return Report(*this).Once().Error("has no Text to show the term '{}' in", term_);
  // The label as placed is a better fallback than the term's name.
  if (!Localization::HasTranslation(term_))
    return Report(*this).Once().Warning("no language has the term '{}'; the label keeps its text", term_);
  text->SetText(Localization::GetTranslation(term_));
}

}  // namespace engine
