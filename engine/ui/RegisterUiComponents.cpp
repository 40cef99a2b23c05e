/*
 * Builds the table that ties the component and field names used in scene files to C++ classes and
 * their members. RegisterUiComponents passes one registry through four groups of UiFields, and
 * each group registers its classes and chains their fields onto the builder that comes back.
 * Fields shared through Graphic or Selectable are added by two helper templates, so that they
 * carry the same names in each class. The strings are what scenes refer to: a member can be
 * renamed freely, but changing its string leaves existing scenes with a name that no longer
 * matches.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localize.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/PageTurner.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// A friend of every interface component, so the field table can name their members.
struct UiFields {
  // Hands the same builder back, so the caller goes on chaining the class's own fields after the
  // shared ones. The members are named through Graphic, not T, so one list serves both Image and
  // Text.
  template <class T>
  static ComponentTypeBuilder<T>& GraphicFields(ComponentTypeBuilder<T>& type) {
    return type.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
  }

  // The counterpart for Button, InputField, Toggle, Slider and Dropdown. A field added here
  // appears in all five at once.
  template <class T>
  static ComponentTypeBuilder<T>& SelectableFields(ComponentTypeBuilder<T>& type) {
    return type.Field("interactable", &Selectable::interactable_)
        .Field("targetGraphic", &Selectable::targetGraphic_)
        .Field("normalColor", &Selectable::normalColor_)
        .Field("highlightedColor", &Selectable::highlightedColor_)
        .Field("pressedColor", &Selectable::pressedColor_)
        .Field("disabledColor", &Selectable::disabledColor_);
  }

  static void Layout(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("scaleMode", &Canvas::scaleMode_)
        .Field("scaleFactor", &Canvas::scaleFactor_)
        .Field("referenceResolution", &Canvas::referenceResolution_)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_);
    // These five are the whole input of the element's own placement. The rectangle is computed
    // from them on demand, so there is no result to list.
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    // With fitContent on, a RectTransform on the same object takes its length along axis from the
    // group's content and not from its sizeDelta.
    registry.Register<LayoutGroup>("LayoutGroup")
        .Field("axis", &LayoutGroup::axis_)
        .Field("spacing", &LayoutGroup::spacing_)
        .Field("paddingLeft", &LayoutGroup::paddingLeft_)
        .Field("paddingRight", &LayoutGroup::paddingRight_)
        .Field("paddingTop", &LayoutGroup::paddingTop_)
        .Field("paddingBottom", &LayoutGroup::paddingBottom_)
        .Field("expandAcross", &LayoutGroup::expandAcross_)
        .Field("fitContent", &LayoutGroup::fitContent_);
  }

  static void Graphics(ComponentRegistry& registry) {
    // The builder is kept in a local because GraphicFields takes it by reference.
    auto image = registry.Register<Image>("Image");
    GraphicFields(image)
        .Field("sprite", &Image::sprite_)
        .Field("type", &Image::type_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("preserveAspect", &Image::preserveAspect_);
    auto text = registry.Register<Text>("Text");
    GraphicFields(text)
        .Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("horizontalOverflow", &Text::horizontalOverflow_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("bestFit", &Text::bestFit_)
        .Field("minFontSize", &Text::minFontSize_);
    // The entry points at the member itself, so a term filled in through it does not pass through
    // SetTerm; Localize shows it when OnEnable calls Apply.
    registry.Register<Localize>("Localize").Field("term", &Localize::term_);
  }

  static void Controls(ComponentRegistry& registry) {
    // Button adds nothing of its own to the shared fields, so its clicks are connected in code, as
    // PageTurner does in Awake.
    auto button = registry.Register<Button>("Button");
    SelectableFields(button);
    auto field = registry.Register<InputField>("InputField");
    SelectableFields(field)
        .Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("characterLimit", &InputField::characterLimit_);
    auto toggle = registry.Register<Toggle>("Toggle");
    SelectableFields(toggle)
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic_);
    // Not a Selectable, so it goes without the colours and the interactable flag that its
    // neighbours here get.
    registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
    auto slider = registry.Register<Slider>("Slider");
    SelectableFields(slider)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction_)
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_);
    auto dropdown = registry.Register<Dropdown>("Dropdown");
    SelectableFields(dropdown)
        .Field("options", &Dropdown::options_)
        .Field("value", &Dropdown::value_)
        .Field("captionText", &Dropdown::captionText_)
        .Field("template", &Dropdown::template_);
  }

  static void Scrolling(ComponentRegistry& registry) {
    // An empty viewport is allowed: the view is then the RectTransform on the ScrollRect's own
    // object. The horizontal flag also decides whether a PageScrollView beside it treats its pages
    // as a row or a column.
    registry.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_);
    // It has no fields, but it still needs an entry for scenes to name it.
    registry.Register<RectMask>("RectMask");
    // Only the settings are listed; the current page and the state of a snap are set again at run
    // time. A snapDuration of 0 or less makes page changes jump, and swipeThreshold is a fraction
    // of a page, so 0.2 is a fifth of one.
    registry.Register<PageScrollView>("PageScrollView")
        .Field("startingPage", &PageScrollView::startingPage_)
        .Field("snapDuration", &PageScrollView::snapDuration_)
        .Field("swipeThreshold", &PageScrollView::swipeThreshold_);
    // Awake reads the two buttons once to listen for their clicks, so they have to be filled in
    // before it runs. The view being turned is not listed, since Awake finds it on the same
    // object.
    registry.Register<PageTurner>("PageTurner")
        .Field("previous", &PageTurner::previous_)
        .Field("next", &PageTurner::next_)
        .Field("label", &PageTurner::label_);
  }
};

// A new interface component needs an entry in one of these groups, and has to name UiFields as a
// friend if its fields are private.
void RegisterUiComponents(ComponentRegistry& registry) {
  UiFields::Layout(registry);
  UiFields::Graphics(registry);
  UiFields::Controls(registry);
  UiFields::Scrolling(registry);
}

}  // namespace engine
