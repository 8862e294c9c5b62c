// The part of Image that reads and writes PNG and JPEG files.

#include <SDL_image.h>
#include <png.h>

#include <mutex>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Surface.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr int LONGEST_SIDE = 8192;
constexpr auto PNG_SIGNATURE = "\x89PNG"sv;
constexpr auto JPEG_SIGNATURE = "\xFF\xD8"sv;
constexpr int JPEG_QUALITY = 90;

/// The codecs start by themselves too, but not safely on two threads at once.
void startCodecs() {
    // Threads that arrive during the first call wait for it to finish, so none goes on with codecs
    // that are half started.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

/// Bytes beyond the end count as zeros.
size_t readBigEndian(std::string_view bytes, size_t at, size_t length) {
    size_t value = 0;
    for (size_t i = at; i < at + length; ++i) {
        // The bytes 01 and 02 give 1 * 256 + 2 = 258. Without the cast, a byte above 127 could be
        // sign-extended where char is signed, and would fill the higher bits with ones.
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    }
    return value;
}

// These two count from the start of the file, whereas the JPEG pair below counts from the frame's
// marker.
constexpr size_t PNG_WIDTH = 16, PNG_HEIGHT = 20;
constexpr size_t JPEG_HEIGHT = 5, JPEG_WIDTH = 7;
/// Where a JPEG file tells its size: its frame's marker comes before the pictures' data.
constexpr size_t JPEG_FRAME_WITHIN = 64 * 1024;

std::optional<Image::Header> parsePngHeader(std::string_view bytes) {
    constexpr size_t FIRST_CHUNK = 8, WIDTH = PNG_WIDTH, HEIGHT = PNG_HEIGHT, COLOR_TYPE = 25;
    constexpr size_t CHUNK_FRAME = 12;  // A chunk's length, name and checksum.
    constexpr size_t HAS_ALPHA = 4;

    // A side too large for an int turns negative here, and parseHeader then refuses it.
    Image::Header header{static_cast<int>(readBigEndian(bytes, WIDTH, 4)),
                         static_cast<int>(readBigEndian(bytes, HEIGHT, 4)),
                         !(readBigEndian(bytes, COLOR_TYPE, 1) & HAS_ALPHA)};
    // Steps from chunk to chunk: a header chunk with 13 bytes of data takes the position from 8 to
    // 8 + 12 + 13 = 33. Running out of bytes before the end chunk means that the file is cut
    // short.
    for (size_t at = FIRST_CHUNK; at + CHUNK_FRAME <= bytes.size();
         at += CHUNK_FRAME + readBigEndian(bytes, at, 4)) {
        const std::string_view name = bytes.substr(at + 4, 4);
        // This chunk gives transparency to pictures whose colour type has no alpha channel.
        if (name == "tRNS") header.opaque = false;
        if (name == "IEND") return header;
    }
    return std::nullopt;
}

/// Where the frame's marker is, if it is there.
std::optional<size_t> findJpegFrame(std::string_view bytes) {
    constexpr size_t BASELINE_FRAME = 0xFFC0, PROGRESSIVE_FRAME = 0xFFC2;
    // A segment's length counts its own two bytes but not the marker's, hence the extra 2: length
    // 16 leads from 2 to 20. Past the end the length reads as zero, and the step of 2 still ends
    // the loop.
    for (size_t at = 2; at < bytes.size(); at += 2 + readBigEndian(bytes, at + 2, 2)) {
        const size_t marker = readBigEndian(bytes, at, 2);
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) return at;
    }
    return std::nullopt;
}

std::optional<Image::Header> parseJpegHeader(std::string_view bytes) {
    constexpr auto END_OF_IMAGE = "\xFF\xD9"sv;
    const std::optional<size_t> at = findJpegFrame(bytes);
    // Sought from the back, because a preview within the metadata can have an end mark of its own.
    // If the last mark lies before the frame, the picture's data is incomplete.
    const size_t end = bytes.rfind(END_OF_IMAGE);
    if (!at || end == bytes.npos || end < *at) return std::nullopt;
    return Image::Header{static_cast<int>(readBigEndian(bytes, *at + JPEG_WIDTH, 2)),
                         static_cast<int>(readBigEndian(bytes, *at + JPEG_HEIGHT, 2)), true};
}

// Its result converts to an empty optional of whatever type the caller returns, so a failure can
// be reported and returned in one statement.
std::nullopt_t fail(std::string* problem, const char* reason) {
    if (problem) *problem = reason;
    return std::nullopt;
}

std::optional<Image::Header> parseHeader(std::string_view bytes, std::string* problem) {
    std::optional<Image::Header> header;
    if (bytes.starts_with(PNG_SIGNATURE)) header = parsePngHeader(bytes);
    else if (bytes.starts_with(JPEG_SIGNATURE)) header = parseJpegHeader(bytes);
    else return fail(problem, "it is neither a PNG nor a JPEG file");

    if (!header) return fail(problem, "the file is cut short or damaged");
    // load comes through here before it decodes, so an oversized header is refused before memory
    // is set aside. At the limit a picture takes 8192 * 8192 * 4 bytes, or 256 MiB.
    const auto fits = [](int side) { return side > 0 && side <= LONGEST_SIDE; };
    if (!fits(header->width) || !fits(header->height)) return fail(problem, "impossible size");
    return header;
}

/// Straight into the image: by way of a surface, a large sheet would be in memory twice.
std::optional<Image> decodePng(std::string_view bytes, std::string* problem) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        // The message lies inside the local png, so it has to be copied before returning;
        // assigning it to a string does that.
        return fail(problem, png.message);
    }
    // Set after the first call, which stores the file's own format here. libpng then converts
    // palettes, greys and 16-bit channels to four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    // Has 16-bit files that carry no gamma information read as sRGB rather than as linear light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows packed without gaps, top row first, which is how Image keeps
    // them. libpng frees its reading state on success and on failure alike.
    if (!png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr)) {
        return fail(problem, png.message);
    }
    return image;
}

std::string encode(const Image& image, int (*write)(SDL_Surface*, SDL_RWops*)) {
    startCodecs();
    std::string bytes;
    // A stream that can do nothing but write: the string travels in the hidden field, and the
    // other functions stay null.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items, not of bytes; a smaller number would count as a failed
        // write.
        return count;
    };
    if (image.pixels().empty()) return {};
    const Surface surface = viewAsSurface(image);
    // A failed write may already have appended some bytes, so they are dropped and an empty string
    // stands for failure.
    return surface && write(surface.get(), &sink) == 0 ? bytes : std::string();
}

}  // namespace

std::optional<Image::Header> Image::loadHeader(const std::string& path, std::string* problem) {
    const auto bytes = Files::read(path, problem);
    return bytes ? parseHeader(*bytes, problem) : std::nullopt;
}

size_t Image::countPixels(const std::string& path) {
    // A PNG file tells its size in its first bytes; a JPEG file may have its metadata first.
    constexpr size_t FIRST_BYTES = 4 * 1024;
    auto bytes = Files::readStart(path, FIRST_BYTES);
    // A read shorter than 4 KiB was already the whole file, so reading more is worth it just for a
    // full one whose frame has not turned up.
    if (bytes && bytes->size() == FIRST_BYTES && bytes->starts_with(JPEG_SIGNATURE) &&
        !findJpegFrame(*bytes)) {
        bytes = Files::readStart(path, JPEG_FRAME_WITHIN);
    }
    if (!bytes) return 0;
    size_t width = 0, height = 0;
    if (bytes->starts_with(PNG_SIGNATURE)) {
        width = readBigEndian(*bytes, PNG_WIDTH, 4);
        height = readBigEndian(*bytes, PNG_HEIGHT, 4);
    } else if (bytes->starts_with(JPEG_SIGNATURE)) {
        if (const std::optional<size_t> at = findJpegFrame(*bytes)) {
            width = readBigEndian(*bytes, *at + JPEG_WIDTH, 2);
            height = readBigEndian(*bytes, *at + JPEG_HEIGHT, 2);
        }
    }
    // Checked before multiplying, so the product stays within 8192 * 8192. A size that was not
    // found is still zero and gives 0.
    const auto fits = [](size_t side) { return side <= LONGEST_SIDE; };
    return fits(width) && fits(height) ? width * height : 0;
}

std::optional<Image> Image::load(const std::string& path, std::string* problem) {
    const auto bytes = Files::read(path, problem);
    // The header is parsed for its checks alone; the size is read again by the decoder.
    if (!bytes || !parseHeader(*bytes, problem)) return std::nullopt;
    if (bytes->starts_with(PNG_SIGNATURE)) return decodePng(*bytes, problem);

    startCodecs();
    // The stream reads straight from bytes without copying, so bytes must outlive the decoding.
    // SDL_TRUE hands the stream over to be closed, even when loading fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    auto image = toImage(Surface(IMG_Load_RW(source, SDL_TRUE)));
    if (!image) return fail(problem, SDL_GetError());
    return image;
}

std::string Image::encodePng() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) {
        // SDL_FALSE leaves the sink open: it lives on the stack of encode and has no close
        // function to call.
        return IMG_SavePNG_RW(surface, sink, SDL_FALSE);
    });
}

std::string Image::encodeJpeg() const {
    // Works on a copy, since premultiplying changes the pixels. JPEG has no alpha, and a
    // premultiplied colour is what shows over black: 200 at alpha 128 becomes about 100.
    Image overBlack = *this;
    overBlack.premultiply();
    return encode(overBlack, [](SDL_Surface* surface, SDL_RWops* sink) {
        return IMG_SaveJPG_RW(surface, sink, SDL_FALSE, JPEG_QUALITY);
    });
}

bool Image::save(const std::string& path) const {
    const std::string bytes = path.ends_with(".png") ? encodePng() : encodeJpeg();
    if (bytes.empty()) {
        logError("Cannot save %s: the picture could not be encoded", path.c_str());
        return false;
    }
    return Files::writeAtomically(path, bytes);
}

}  // namespace engine
