#include "platform/image_io.h"

// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
RgbImage RenderShown(const Display&) { return {}; }
bool WritePng(const std::string&, const RgbImage&) { return false; }
std::optional<RgbImage> ReadPng(const std::string&) { return std::nullopt; }
bool WritePixelsPgm(const std::string&, const Display&) { return false; }
bool WriteCells(const std::string&, const Display&) { return false; }
}  // namespace qv
