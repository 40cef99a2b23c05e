#include "engine/ui/UiAssets.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentFolder.h"
#include "engine/core/Report.h"
#include "engine/text/Localization.h"
#include "engine/ui/FontTextMeasurer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTheme.h"

namespace engine {

namespace {

constexpr std::string_view kDefaultFamily = "DejaVu Sans";
// Wide coverage of the scripts the game's languages use, tried in turn for a missing letter.
constexpr std::array<std::string_view, 10> kStandInFamilies{
    "Noto Sans",          "Noto Sans Arabic",   "Noto Sans Hebrew", "Noto Sans Devanagari", "Noto Sans Thai",
    "Noto Sans Armenian", "Noto Sans Georgian", "Noto Sans CJK JP", "Noto Sans CJK KR",     "Noto Sans CJK TC"};

// The stand-in a language's own letters are drawn in: Han characters take each country's forms.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLanguageFamilies{{
    {"Arabic", "Noto Sans Arabic"},
    {"Thai", "Noto Sans Thai"},
    {"Japanese", "Noto Sans CJK JP"},
    {"Korean", "Noto Sans CJK KR"},
    {"Chinese Traditional", "Noto Sans CJK TC"},
}};

struct State {
  std::shared_ptr<ShapedLineCache> shapes;  // holds the fonts
  GlyphAtlas atlas;
  std::filesystem::path contentFolder = ContentFolderFromEnvironment();
  std::vector<std::filesystem::path> generatedFolders;
  // std::less<> lets a string_view be looked up without building a string.
  std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> sprites;  // null: missing
};

// Built on first use, so no static object elsewhere can reach it before it exists.
State& Shared() {
  static State state;
  return state;
}

// A family that is not installed is skipped without a message.
void AddSystemFont(FontLibrary& fonts, std::string_view family) {
  if (auto file = FontLibrary::FindSystemFont(family)) fonts.AddFile(*file, std::string(family));
}

void AddContentFonts(FontLibrary& fonts, const std::filesystem::path& folder) {
  // With the error code, a missing fonts folder gives an empty loop rather than an exception.
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file(ec) && (extension == ".ttf" || extension == ".otf")) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting adds the fonts in the same order on each run.
  std::ranges::sort(files);
  for (const auto& file : files) fonts.AddFile(file, file.stem().string());
}

void PreferLanguageFont() {
  ShapedLineCache* shapes = Shared().shapes.get();
  // Reset leaves the language listener in place, so a change can arrive when there is no cache.
  if (!shapes) return;
  const std::string& language = Localization::CurrentLanguage();
  const auto found = std::ranges::find(kLanguageFamilies, language, [](const auto& entry) { return entry.first; });
  shapes->PreferStandIn(found == kLanguageFamilies.end() ? std::string_view{} : found->second);
}

// A sprite name stays inside the textures folder: no root, no "..".
bool IsSafeName(std::string_view name) {
  const std::filesystem::path path{std::string(name)};
  // The empty name is refused too, as it would look for a file called '.png'.
  if (name.empty() || path.has_root_path()) return false;
  // Compared part by part: 'icons/star' and 'a..b' pass, 'icons/../star' does not.
  return std::ranges::none_of(path, [](const std::filesystem::path& part) { return part == ".."; });
}

// From the first folder that has the picture: the content folder, then the generated ones.
std::optional<Texture2D> LoadSprite(const State& state, std::string_view name) {
  const std::string file = std::string(name) + ".png";
  std::vector<std::filesystem::path> folders{state.contentFolder};
  folders.insert(folders.end(), state.generatedFolders.begin(), state.generatedFolders.end());
  std::error_code ec;
  // The first existing file decides: if it cannot be loaded, later folders are not tried. An error
  // while checking counts as absent.
  for (const auto& folder : folders)
    if (std::filesystem::exists(folder / "textures" / file, ec)) return Texture2D::LoadFile(folder / "textures" / file);
  return std::nullopt;
}

}  // namespace

bool UiAssets::Install(const std::filesystem::path& contentFolder, std::vector<std::filesystem::path> generatedFolders) {
  FontLibrary fonts;
  AddSystemFont(fonts, kDefaultFamily);
  // The theme's fonts by their roles, after the default so that it stays the default.
  for (const auto& [role, family] : UiTheme::Fonts()) {
    // Added under its role, unlike the other system fonts, which go by family.
    if (auto file = FontLibrary::FindSystemFont(family))
      fonts.AddFile(*file, role);
    else
      spdlog::warn("ui: the theme's font '{}' ({}) is not installed; its texts use the default", role, family);
  }
  AddContentFonts(fonts, contentFolder / "fonts");
  for (std::string_view family : kStandInFamilies) AddSystemFont(fonts, family);
  return Install(std::move(fonts), contentFolder, std::move(generatedFolders));
}

bool UiAssets::Install(FontLibrary fonts, const std::filesystem::path& contentFolder,
                       std::vector<std::filesystem::path> generatedFolders) {
  // Comes first, because Reset also clears the folders and the cache set below.
  Reset();
  State& state = Shared();
  state.contentFolder = contentFolder;
  state.generatedFolders = std::move(generatedFolders);
  if (fonts.Empty())
    return Report("ui").Fail(false, "no font could be read; texts are measured with fixed widths and not drawn");
  state.shapes = std::make_shared<ShapedLineCache>(std::make_shared<FontLibrary>(std::move(fonts)));
  // Given the same cache that Shapes() hands out, so measured widths and shaped lines come from
  // one set of fonts.
  SetTextMeasurer(std::make_unique<FontTextMeasurer>(state.shapes));
  // The listener only hears of later changes, so the current language is applied here directly.
  PreferLanguageFont();
  Localization::AddChangeListener(Localization::Listener::Bind<&PreferLanguageFont>());
  return true;
}

void UiAssets::Reset() {
  State& state = Shared();
  // The measurer goes first, since it works from the cache released next.
  SetTextMeasurer(nullptr);
  state.shapes.reset();
  state.atlas = GlyphAtlas();
  state.contentFolder = ContentFolderFromEnvironment();
  state.generatedFolders.clear();
  // Callers still holding a picture keep it alive; only the cache lets go.
  state.sprites.clear();
}

const FontLibrary* UiAssets::Fonts() {
  const auto& shapes = Shared().shapes;
  return shapes ? &shapes->Fonts() : nullptr;
}

ShapedLineCache* UiAssets::Shapes() { return Shared().shapes.get(); }

GlyphAtlas& UiAssets::Atlas() { return Shared().atlas; }

std::shared_ptr<const Texture2D> UiAssets::Sprite(std::string_view name) {
  State& state = Shared();
  // A null entry is returned as well, so a missing picture is reported once per name, not on each
  // request.
  if (auto found = state.sprites.find(name); found != state.sprites.end()) return found->second;
  std::shared_ptr<const Texture2D> sprite;
  if (!IsSafeName(name)) {
    Report("ui").Error("'{}' is not a sprite name; the image is drawn in its colour only", name);
  } else if (auto texture = LoadSprite(state, name)) {
    sprite = std::make_shared<const Texture2D>(std::move(*texture));
  } else {
    Report("ui").Warning("no picture for the sprite '{}'; the image is drawn in its colour only", name);
  }
  state.sprites.emplace(std::string(name), sprite);
  return sprite;
}

}  // namespace engine
