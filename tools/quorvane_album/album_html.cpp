/*
 * Builds the album's HTML as strings: a shared head carrying the inline style, a bar of previous,
 * contents and next links, each screen's picture and text, and the contents page. AlbumPageHtml
 * and ContentsHtml both start from Head, and each closes body and html itself. Titles, parts,
 * captions, alt texts and image names pass through EscapeHtml before they enter the markup. The
 * img tags carry the monitor picture's full pixel size, and the style then scales the picture down
 * to the column.
 */
#include "album_html.h"

#include "screen_out/monitor_picture.h"
#include "services/issue_text.h"

namespace qv::album {
namespace {

// Every page's look, inside the page itself. The pictures are already enlarged sharply; a
// browser only ever shrinks them a little, which its own smoothing does best.
constexpr std::string_view kStyle = R"(
body { margin: 0 auto; max-width: 1296px; padding: 0 8px 24px; background: #1c1c2e; color: #e8e8f0;
       font-family: system-ui, sans-serif; line-height: 1.4; }
a { color: #9cc9ff; }
nav.links { display: flex; justify-content: space-between; gap: 12px; padding: 12px 0; }
h1 { font-size: 1.6em; margin: 8px 0; }
h2 { font-size: 1.25em; margin: 24px 0 8px; }
img { display: block; width: 100%; max-width: 1280px; height: auto; }
.screen-text p { font-family: ui-monospace, "DejaVu Sans Mono", monospace; white-space: pre-wrap;
                 background: #26263d; padding: 8px 12px; margin: 8px 0; }
.part { color: #b8b8c8; margin: 0; }
)";

// Opens the document up to and including <body>. The style is copied in whole, so a page needs no
// other file to look right.
std::string Head(std::string_view title) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<title>" + EscapeHtml(title) + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
  return html;
}

// The src is relative to the page, so the pages and images/ must share a folder, as WriteAlbum
// writes them; for example, image "page-09" gives "images/page-09.png".
std::string Picture(const std::string& image, const std::string& alt) {
  return "<img src=\"images/" + EscapeHtml(image) + ".png\" width=\"" + std::to_string(kMonitorPictureWidthPx) +
         "\" height=\"" + std::to_string(kMonitorPictureHeightPx) + "\" alt=\"" + EscapeHtml(alt) + "\">\n";
}

// Either neighbour may be null, so the first page has no previous link and the last has no next
// link, but the Contents link is always written.
std::string Links(const AlbumPage* previous, const AlbumPage* next) {
  std::string html = "<nav class=\"links\">\n";
  if (previous) html += "<a href=\"" + previous->file + "\" rel=\"prev\">&larr; " + EscapeHtml(previous->short_title) + "</a>\n";
  html += "<a href=\"index.html\">Contents</a>\n";
  if (next) html += "<a href=\"" + next->file + "\" rel=\"next\">" + EscapeHtml(next->short_title) + " &rarr;</a>\n";
  return html + "</nav>\n";
}

// Gives one paragraph per region, with the region's lines joined by newlines that the pre-wrap
// style keeps as line breaks; a region without lines gives an empty paragraph.
std::string ScreenTextHtml(const std::vector<TextRegion>& regions) {
  std::string html = "<div class=\"screen-text\">\n";
  for (const TextRegion& region : regions) {
    std::string lines;
    for (const std::string& line : region.lines) lines += (lines.empty() ? "" : "\n") + EscapeHtml(line);
    html += "<p>" + lines + "</p>\n";
  }
  return html + "</div>\n";
}

}  // namespace

// Replaces only the four characters that can end a tag, an entity or a double-quoted attribute;
// every attribute written here is double-quoted. Bytes from 0x80 up pass through, so UTF-8 text
// stays whole.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c; break;
    }
  }
  return escaped;
}

std::string AlbumPageHtml(const AlbumPage& page, const std::vector<ShownScreen>& screens,
                          const AlbumPage* previous, const AlbumPage* next) {
  // The separator is written as raw UTF-8 bytes, which the head's charset declaration covers.
  std::string html = Head(page.title + " \xE2\x80\x94 " + IssueName());
  html += Links(previous, next);
  html += "<main>\n<h1>" + EscapeHtml(page.title) + "</h1>\n";
  html += "<p class=\"part\">" + EscapeHtml(page.part) + "</p>\n";
  for (const ShownScreen& shown : screens) {
    // A page of several screens names each, for the contents to link to.
    html += screens.size() > 1 ? "<section id=\"" + EscapeHtml(shown.screen->image) + "\">\n" : "<section>\n";
    html += shown.screen->caption.empty() ? "<h2>The screen</h2>\n" : "<h2>" + EscapeHtml(shown.screen->caption) + "</h2>\n";
    html += Picture(shown.screen->image, shown.screen->alt);
    html += "<h3>Its text</h3>\n" + ScreenTextHtml(shown.text);
    html += "</section>\n";
  }
  html += "</main>\n" + Links(previous, next);
  return html + "</body>\n</html>\n";
}

// Opens a new heading and list each time page.part differs from the part before, so the pages of
// one part must be adjacent in the plan; a part that comes back later gets a second heading.
std::string ContentsHtml(const std::vector<AlbumPage>& plan) {
  std::string html = Head(IssueName() + ": the issue as an album");
  html += "<main>\n<h1>" + EscapeHtml(IssueName()) + "</h1>\n";
  html += "<p>Every screen of this week's issue as the reader shows it, each with its text beneath. "
          "The pages follow each other as in the reader: title, help, index, the 19 pages in three "
          "sections, and the closing screen.</p>\n";
  // The title picture links to the first page and is left out when the plan is empty or its first
  // page has no screens.
  if (!plan.empty() && !plan.front().screens.empty()) {
    html += "<a href=\"" + plan.front().file + "\">" + Picture(plan.front().screens.front().image,
                                                                 plan.front().screens.front().alt) + "</a>\n";
  }
  html += "<nav aria-label=\"Contents\">\n<div>\n<h2>Contents</h2>\n";
  std::string part;
  for (const AlbumPage& page : plan) {
    if (page.part != part) {
      // Closes the previous part's list before opening the next; the list of the last part is
      // closed after the loop.
      if (!part.empty()) html += "</ul>\n";
      part = page.part;
      html += "<h3>" + EscapeHtml(part) + "</h3>\n<ul>\n";
    }
    html += "<li><a href=\"" + page.file + "\">" + EscapeHtml(page.title) + "</a>";
    // The nested links use the same image-name fragments that AlbumPageHtml gives as section ids,
    // and they are written only in that same case.
    if (page.screens.size() > 1) {
      html += "\n<ul>\n";
      for (const AlbumScreen& screen : page.screens) {
        html += "<li><a href=\"" + page.file + "#" + EscapeHtml(screen.image) + "\">" + EscapeHtml(screen.caption) +
                "</a></li>\n";
      }
      html += "</ul>\n";
    }
    html += "</li>\n";
  }
  if (!part.empty()) html += "</ul>\n";
  html += "</div>\n</nav>\n</main>\n";
  return html + "</body>\n</html>\n";
}

}  // namespace qv::album
