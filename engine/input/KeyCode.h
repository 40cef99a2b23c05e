#pragma once
// Keyboard keys by name. The names are those that play scripts (`key Escape`) and scene files use.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

template <class E>
struct EnumNames;

// One list gives both the members and their names, so the two cannot drift apart.
// clang-format off
#define HORROR_KEY_CODES(X) \
  X(None) \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) \
  X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) \
  X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) \
  X(Space) X(Return) X(Escape) X(Backspace) X(Tab) X(Delete) \
  X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt) \
  X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow) \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)
// clang-format on

#define HORROR_KEY_MEMBER(name) name,
enum class KeyCode : uint8_t { HORROR_KEY_CODES(HORROR_KEY_MEMBER) };
#undef HORROR_KEY_MEMBER

#define HORROR_KEY_NAME(name) #name,
template <>
struct EnumNames<KeyCode> {
  static constexpr std::array names{HORROR_KEY_CODES(HORROR_KEY_NAME)};
};
#undef HORROR_KEY_NAME
#undef HORROR_KEY_CODES

inline constexpr size_t kKeyCodeCount = std::size(EnumNames<KeyCode>::names);

std::string_view KeyCodeName(KeyCode key);
// Case does not matter ("escape", "Escape"); nothing for "None" or a name that is no key.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
