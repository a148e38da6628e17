/*
 * Loads each typeface from one file into both FreeType, for pixels, and HarfBuzz, for shaping, so
 * that the glyph ids from `Shape` are valid in `Rasterise` for the same `Face`. A `Face` cast to
 * int indexes both arrays, which `Open` fills in the order of the file table. Both methods change
 * what the instance keeps, the buffer or the FreeType face, so calls on one instance must not
 * overlap.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <array>

namespace pitwall {
namespace {

struct FontFile {
  const char* path;
  const char* package;
};

/// In the order of `Face`.
constexpr std::array kFontFiles{
    FontFile{"/usr/share/fonts/opentype/inter/Inter-Regular.otf", "fonts-inter"},
    FontFile{"/usr/share/fonts/opentype/inter/Inter-SemiBold.otf", "fonts-inter"},
    FontFile{"/usr/share/fonts/opentype/inter/Inter-Bold.otf", "fonts-inter"},
    FontFile{"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
             "fonts-material-design-icons-iconfont"},
};

constexpr std::array kTextFeatures{
    hb_feature_t{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    hb_feature_t{HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

/// FreeType counts in sixty-fourths of a pixel.
constexpr float kSubpixels = 64;

}  // namespace

struct Fonts::Libraries {
  // `FT_Done_FreeType` also frees the faces made from the library, so `outlines` needs no release
  // of its own. When `Open` fails halfway, the later shapers are still null, which HarfBuzz
  // ignores.
  ~Libraries() {
    for (hb_font_t* font : shapers) hb_font_destroy(font);
    hb_buffer_destroy(buffer);
    FT_Done_FreeType(freeType);
  }

  FT_Library freeType = nullptr;
  std::array<FT_Face, kFontFiles.size()> outlines{};
  std::array<hb_font_t*, kFontFiles.size()> shapers{};
  hb_buffer_t* buffer = hb_buffer_create();
};

Fonts::Fonts() : _libraries(std::make_unique<Libraries>()) {}

Fonts::~Fonts() = default;

Result<std::unique_ptr<Fonts>> Fonts::Open() {
  std::unique_ptr<Fonts> fonts(new Fonts);
  Libraries& libraries = *fonts->_libraries;
  if (FT_Init_FreeType(&libraries.freeType) != 0) return Fail("FreeType cannot start");

  for (std::size_t i = 0; i < kFontFiles.size(); ++i) {
    const auto [path, package] = kFontFiles[i];
    if (FT_New_Face(libraries.freeType, path, 0, &libraries.outlines[i]) != 0) {
      return Fail("The font {} cannot be read. Install the package {}.", path, package);
    }
    hb_blob_t* blob = hb_blob_create_from_file(path);
    hb_face_t* face = hb_face_create(blob, 0);
    libraries.shapers[i] = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so ours can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
  return fonts;
}

std::vector<ShapedGlyph> Fonts::Shape(Face face, std::string_view text) {
  if (text.empty()) return {};
  ++_textsShaped;
  hb_font_t* font = _libraries->shapers[static_cast<int>(face)];
  hb_buffer_t* buffer = _libraries->buffer;
  // Also forgets direction and script, which is why they are set again for every text.
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_shape(font, buffer, kTextFeatures.data(), face == Face::Icons ? 0 : kTextFeatures.size());

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const auto unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(font)));
  std::vector<ShapedGlyph> shaped;
  shaped.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph id. Positions are in font units, as no scale is set
    // on the font, so 1000 of 2000 units make an advance of 0.5 em. HarfBuzz has y upward, hence
    // the minus.
    shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, static_cast<float>(positions[i].x_advance) / unitsPerEm,
                      Vec2(positions[i].x_offset, -positions[i].y_offset) / unitsPerEm});
  }
  return shaped;
}

Coverage Fonts::Rasterise(Face face, std::uint32_t glyph, float pixelsPerEm, float shift) {
  FT_Face outlines = _libraries->outlines[static_cast<int>(face)];
  // In sixty-fourths, a shift of 0.25 becomes 16. The transform stays on the face, so every call
  // sets it anew, before the glyph is loaded.
  FT_Vector delta{RoundToInt(shift * kSubpixels), 0};
  FT_Set_Transform(outlines, nullptr, &delta);
  // Light hinting sharpens horizontal edges and leaves the widths, which layout relies on, alone.
  const int flags = FT_LOAD_RENDER | (face == Face::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT);
  if (FT_Set_Char_Size(outlines, 0, RoundToInt(pixelsPerEm * kSubpixels), 0, 0) != 0) return {};
  if (FT_Load_Glyph(outlines, glyph, flags) != 0) return {};

  const FT_Bitmap& bitmap = outlines->glyph->bitmap;
  Coverage coverage{{bitmap.width, bitmap.rows}, {outlines->glyph->bitmap_left, -outlines->glyph->bitmap_top}};
  for (int y = 0; y < coverage.size.y; ++y) {
    // Rows can be padded, so `pitch` and not the width leads to the next one. The bitmap belongs
    // to the face and the next load overwrites it, hence the copy.
    const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    coverage.pixels.insert(coverage.pixels.end(), row, row + bitmap.width);
  }
  return coverage;
}

}  // namespace pitwall
