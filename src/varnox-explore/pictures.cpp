// The pictures: each room's picture drawn in its entry, and the Pictures
// section, the contact sheet of them all and an entry for each picture with
// the rooms that show it, the pictures it CALLs and those that CALL it. The
// PNGs are embedded as data URIs, so that the page still fetches nothing.
#include <algorithm>
#include <string>

#include "text/base64.h"
#include "varnox-explore/game_index.h"
#include "varnox-explore/sections.h"

namespace {

// A damaged game's rooms can name thousands of pictures, each of which may
// draw to the drawing's bounds: past this many the rooms show the number
// alone, and the sheet shows them all.
constexpr size_t pictures_drawn_bound = 128;

// The bytes as base64, written in pieces of 4 KB.
void base64(page_writer &w, const std::vector<uint8_t> &bytes) {
  std::string piece;
  for (size_t i = 0; i < bytes.size(); i += 3072) {
    piece.clear();
    append_base64(piece, bytes.data() + i, std::min<size_t>(bytes.size() - i, 3072));
    w.markup(piece);
  }
}

void image(page_writer &w, const char *css_class, const std::vector<uint8_t> &png,
           const char *alt, unsigned number) {
  w.markup("<img class=\"");
  w.markup(css_class);
  w.markup("\" src=\"data:image/png;base64,");
  base64(w, png);
  w.markup("\" alt=\"");
  w.markup(alt);
  if (number != 0) w.number(number);
  w.markup("\">");
}

void picture_link(page_writer &w, uint16_t n) {
  if (w.index.pictures.find(n) == nullptr) {
    w.number(n);
    return;
  }
  w.markup("<a href=\"#picture-");
  w.number(n);
  w.markup("\">");
  w.number(n);
  w.markup("</a>");
}

// A list of links as <dt>/<dd>, or "none".
template <class Items, class Item>
void listed(page_writer &w, const char *title, const Items &items, Item item) {
  w.markup("<dt>");
  w.markup(title);
  w.markup("</dt><dd>");
  bool first = true;
  for (const auto &i : items) {
    if (w.full()) break;
    if (!first) w.markup(", ");
    first = false;
    item(i);
  }
  if (first) w.markup("none");
  w.markup("</dd>\n");
}

}  // namespace

namespace {

// The page's pictures, drawn the first time they are asked for: the rooms
// show the first pictures_drawn_bound different pictures of the table in
// the rooms' order, and those the sheet holds too have their PNGs made from
// the pixels the sheet has drawn.
const game_index::drawn_pictures &drawn(const game_index &x) {
  game_index::drawn_pictures &d = x.drawn;
  if (d.made) return d;
  d.made = true;
  const picture_table &t = x.pictures;
  if (t.numbers().empty()) return d;
  for (const room_record &r : x.rooms) {
    if (d.shown.size() >= pictures_drawn_bound) break;
    uint16_t n = room_picture(r);
    if (t.find(n) != nullptr) d.shown.try_emplace(n);
  }
  d.sheet = sheet_png(t, 1, d.sheet_cut, [&](uint16_t n, const picture_pixels &p) {
    auto found = d.shown.find(n);
    if (found != d.shown.end() && found->second.empty()) found->second = pixels_png(p, 1);
  });
  for (auto &[n, png] : d.shown)
    if (png.empty()) png = picture_png(t, n, 1);
  return d;
}

}  // namespace

void room_picture_shown(page_writer &w, uint16_t picture) {
  picture_link(w, picture);
  const game_index &x = w.index;
  if (x.pictures.find(picture) == nullptr) return;
  const auto &shown = drawn(x).shown;
  auto found = shown.find(picture);
  if (found == shown.end()) return;
  w.markup("<br>");
  image(w, "picture", found->second, "Picture ", picture);
}

void pictures(page_writer &w) {
  const picture_table &t = w.index.pictures;
  if (t.numbers().empty()) {
    w.markup("<p>The game has no pictures.</p>\n");
    return;
  }
  const game_index::drawn_pictures &d = drawn(w.index);
  w.markup("<figure class=\"sheet\">");
  image(w, "sheet", d.sheet, "Every picture, each under its number", 0);
  if (d.sheet_cut) {
    w.markup("<figcaption>The first ");
    w.number(sheet_pictures);
    w.markup(" of the game's ");
    w.number(static_cast<unsigned>(t.numbers().size()));
    w.markup(" pictures.</figcaption>");
  }
  w.markup("</figure>\n");
  // Each picture's CALLs, and so the pictures that CALL each.
  std::unordered_map<uint16_t, std::vector<uint16_t>> calls, called_by;
  for (uint16_t n : t.numbers()) {
    calls[n] = pictures_called(*t.find(n));
    for (uint16_t c : calls[n]) called_by[c].push_back(n);
  }
  static const std::vector<uint16_t> none;
  auto of = [](const auto &map, uint16_t n) -> const std::vector<uint16_t> & {
    auto found = map.find(n);
    return found == map.end() ? none : found->second;
  };
  for (uint16_t n : t.numbers()) {
    if (w.full()) return;
    open_picture_entry(w, n);
    w.markup("<dl>\n");
    listed(w, "Rooms", of(w.index.rooms_of_picture, n), [&](uint16_t room) { room_named(w, room); });
    listed(w, "Calls", of(calls, n), [&](uint16_t c) { picture_link(w, c); });
    listed(w, "Called by", of(called_by, n), [&](uint16_t c) { picture_link(w, c); });
    w.markup("</dl>\n");
    close_entry(w);
  }
}
