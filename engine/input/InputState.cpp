/*
 * Collects the events of a frame and answers questions about them. BeginFrame clears what lasts a
 * single frame, then the event calls write held states, edges, touches and axis values, which the
 * getters read. Held keys, the mouse position and set axes carry over from frame to frame.
 * UpdateAxes moves the smoothed key axes towards what the held keys ask for, so GetAxis lags
 * behind GetAxisRaw.
 */
#include "engine/input/InputState.h"

#include "engine/core/Report.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct KeyAxis {
  std::string_view name;
  std::array<KeyCode, 2> negative;
  std::array<KeyCode, 2> positive;
};

// smoothedKeyAxes_ is indexed by position in this table, so a new row needs a slot there too.
constexpr std::array<KeyAxis, 2> kKeyAxes{{
    {"Horizontal", {KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}},
    {"Vertical", {KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}},
}};

std::optional<size_t> KeyAxisIndex(std::string_view name) {
  for (size_t i = 0; i < kKeyAxes.size(); ++i)
    if (kKeyAxes[i].name == name) return i;
  return std::nullopt;
}

// On a tie the first wins; -1 and 0.5 give -1, sign included.
float LargerMagnitude(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

template <class Map>
std::optional<float> Lookup(const Map& map, std::string_view name) {
  auto it = map.find(name);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void InputState::DropFile(std::string path) { dropped_.push_back(std::move(path)); }
void InputState::TypeText(std::string_view utf8) { typed_ += utf8; }
void InputState::ScrollWheel(Vector2 notches) { wheel_ = wheel_ + notches; }

// Has to run before the frame's events are written, or it would wipe them. Only the edges are
// cleared; held stays until a release arrives.
void InputState::BeginFrame() {
  for (Edge& e : keys_) e.down = e.up = false;
  for (Edge& e : mouseButtons_) e.down = e.up = false;
  frameStartMouse_ = mouse_;
  fedAxes_.clear();
  dropped_.clear();
  typed_.clear();
  wheel_ = {};
  // These touches have shown their end for a frame. Erasing them must come before the loop below,
  // which turns pending ends into final phases that would otherwise vanish unseen.
  std::erase_if(touches_, [](const TouchSlot& slot) {
    return slot.touch.phase == TouchPhase::Ended || slot.touch.phase == TouchPhase::Canceled;
  });
  for (TouchSlot& slot : touches_) {
    slot.touch.deltaPosition = {};
    // A touch that began and ended last frame takes its stored end phase now; others rest as
    // Stationary until a move comes.
    slot.touch.phase = slot.pendingEnd.value_or(TouchPhase::Stationary);
    slot.pendingEnd.reset();
  }
}

void InputState::Press(Edge& edge) {
  // A repeated press of a held key makes no new down edge. A press and release within one frame
  // leave both down and up set, with held false.
  if (edge.held) return;
  edge.held = true;
  edge.down = true;
}

void InputState::Release(Edge& edge) {
  if (!edge.held) return;
  edge.held = false;
  edge.up = true;
}

void InputState::PressKey(KeyCode key) {
  if (key != KeyCode::None) Press(keys_[Index(key)]);
}

void InputState::ReleaseKey(KeyCode key) {
  if (key != KeyCode::None) Release(keys_[Index(key)]);
}

void InputState::PressMouseButton(int button) {
  if (button >= 0 && button < kMouseButtonCount) Press(mouseButtons_[static_cast<size_t>(button)]);
}

void InputState::ReleaseMouseButton(int button) {
  if (button >= 0 && button < kMouseButtonCount) Release(mouseButtons_[static_cast<size_t>(button)]);
}

void InputState::MoveMouse(Vector2 position) {
  mouse_ = position;
  // The first known position also becomes the frame's start, so the jump from (0, 0) does not
  // count as movement.
  if (!mouseSeen_) frameStartMouse_ = position;
  mouseSeen_ = true;
}

InputState::TouchSlot* InputState::FindSlot(int fingerId) {
  for (TouchSlot& slot : touches_)
    if (slot.touch.fingerId == fingerId) return &slot;
  return nullptr;
}

const Touch* InputState::FindTouch(int fingerId) const {
  for (const TouchSlot& slot : touches_)
    if (slot.touch.fingerId == fingerId) return &slot.touch;
  return nullptr;
}

// Keeps at most one slot per finger id, which FindSlot and FindTouch rely on as they return the
// first match.
void InputState::BeginTouch(int fingerId, Vector2 position) {
  if (FindSlot(fingerId)) {
    Report("input").Warning("touch {} began while it was still down; taken as a move", fingerId);
    MoveTouch(fingerId, position);
    return;
  }
  touches_.push_back({Touch{fingerId, position, {}, TouchPhase::Began}, std::nullopt});
}

void InputState::MoveTouch(int fingerId, Vector2 position) {
  TouchSlot* slot = FindSlot(fingerId);
  if (!slot) return Report("input").Warning("touch {} moved without beginning; ignored", fingerId);
  Touch& t = slot->touch;
  // Several moves in a frame add up: x from 100 to 104 to 110 gives a delta of 10.
  t.deltaPosition = t.deltaPosition + (position - t.position);
  t.position = position;
  // Began is kept, so game code still sees the start of a touch that moves in its first frame.
  if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
}

void InputState::FinishTouch(int fingerId, TouchPhase phase) {
  TouchSlot* slot = FindSlot(fingerId);
  if (!slot) return Report("input").Warning("touch {} ended without beginning; ignored", fingerId);
  // A touch that begins and ends within one frame still shows Began, then the end.
  if (slot->touch.phase == TouchPhase::Began) {
    slot->pendingEnd = phase;
  } else {
    slot->touch.phase = phase;
  }
}

void InputState::EndTouch(int fingerId) { FinishTouch(fingerId, TouchPhase::Ended); }
void InputState::CancelTouch(int fingerId) { FinishTouch(fingerId, TouchPhase::Canceled); }

// Stays until ClearAxis and overrides keys and fed values, unlike FeedAxis, which lasts until the
// next BeginFrame.
void InputState::SetAxis(std::string_view name, float value) { setAxes_.insert_or_assign(std::string(name), value); }

void InputState::ClearAxis(std::string_view name) {
  if (auto it = setAxes_.find(name); it != setAxes_.end()) setAxes_.erase(it);
}

void InputState::FeedAxis(std::string_view name, float value) {
  auto [it, added] = fedAxes_.try_emplace(std::string(name), value);
  // Sources feeding the same axis do not add up; the strongest wins, so 0.3 and then -0.8 read
  // -0.8.
  if (!added) it->second = LargerMagnitude(it->second, value);
}

// A size under one pixel either way is refused and the last good one stays, so readers don't get
// an empty screen.
void InputState::SetScreenSize(Vector2 size) {
  if (size.x < 1.f || size.y < 1.f)
    return Report("input").Error("screen size {}x{} refused; keeping {}x{}", size.x, size.y, screenSize_.x,
                                 screenSize_.y);
  screenSize_ = size;
}

void InputState::UpdateAxes(float unscaledDeltaTime) {
  const float step = kAxisSensitivity * unscaledDeltaTime;
  for (size_t i = 0; i < kKeyAxes.size(); ++i) {
    const float target = KeysOf(i);
    float& value = smoothedKeyAxes_[i];
    // Reversing snaps through zero rather than gliding across it.
    if (target != 0.f && value != 0.f && (target > 0.f) != (value > 0.f)) value = 0.f;
    value = Mathf::MoveTowards(value, target, step);
  }
}

float InputState::KeysOf(size_t axisIndex) const {
  auto anyHeld = [this](const std::array<KeyCode, 2>& keys) {
    return std::ranges::any_of(keys, [this](KeyCode k) { return GetKey(k); });
  };
  const KeyAxis& axis = kKeyAxes[axisIndex];
  // Opposite keys cancel out: A and D together give 0. Holding both D and the right arrow still
  // gives 1.
  return (anyHeld(axis.positive) ? 1.f : 0.f) - (anyHeld(axis.negative) ? 1.f : 0.f);
}

// Looks in order of precedence: a set axis first, then the key axes or the fed value, whichever is
// larger, then the mouse, then axes that are only fed. Nothing means the name is unknown this
// frame.
std::optional<float> InputState::KnownAxis(std::string_view name, bool smoothed) const {
  if (auto held = Lookup(setAxes_, name)) return held;
  const float fed = Lookup(fedAxes_, name).value_or(0.f);
  if (auto index = KeyAxisIndex(name))
    return LargerMagnitude(smoothed ? smoothedKeyAxes_[*index] : KeysOf(*index), fed);
  if (name == "Mouse X") return MouseDelta().x * kMouseAxisPerPixel;
  if (name == "Mouse Y") return MouseDelta().y * kMouseAxisPerPixel;
  // Asks for presence rather than a value other than 0, as an axis fed 0 is known too.
  if (fedAxes_.contains(name)) return fed;
  return std::nullopt;
}

float InputState::GetAxis(std::string_view name) const {
  if (auto value = KnownAxis(name, true)) return *value;
  Report("input").Once().Error("there is no axis named '{}'; it reads 0", name);
  return 0.f;
}

float InputState::GetAxisRaw(std::string_view name) const {
  if (auto value = KnownAxis(name, false)) return *value;
  // The name is unknown here too, so GetAxis reports it and returns 0; the error is written in one
  // place.
  return GetAxis(name);
}

// Null for a button out of range, after logging, which is why the callers below test the pointer
// first.
const InputState::Edge* InputState::MouseEdge(int button) const {
  if (button >= 0 && button < kMouseButtonCount) return &mouseButtons_[static_cast<size_t>(button)];
  return Report("input").Fail(nullptr, "there is no mouse button {}; it reads as released", button);
}

bool InputState::GetMouseButton(int button) const {
  const Edge* e = MouseEdge(button);
  return e && e->held;
}

bool InputState::GetMouseButtonDown(int button) const {
  const Edge* e = MouseEdge(button);
  return e && e->down;
}

bool InputState::GetMouseButtonUp(int button) const {
  const Edge* e = MouseEdge(button);
  return e && e->up;
}

// The index is a place in the current list, not a finger id, and shifts when an earlier touch is
// erased; use FindTouch to follow a finger. Out of range gives a default Touch.
Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount())
    return Report("input").Fail(Touch{}, "touch {} asked for, but {} are down", index, TouchCount());
  return touches_[static_cast<size_t>(index)].touch;
}

// Mouse buttons count as keys here and in AnyKeyDown; touches do not.
bool InputState::AnyKey() const {
  auto held = [](const Edge& e) { return e.held; };
  return std::ranges::any_of(keys_, held) || std::ranges::any_of(mouseButtons_, held);
}

bool InputState::AnyKeyDown() const {
  auto down = [](const Edge& e) { return e.down; };
  return std::ranges::any_of(keys_, down) || std::ranges::any_of(mouseButtons_, down);
}

}  // namespace engine
