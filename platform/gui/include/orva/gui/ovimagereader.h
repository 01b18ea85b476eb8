#pragma once
// Reading pictures from a URL: "pak:" URLs and ":/" paths through the resource system, "file:"
// URLs and local paths from disk. PNG files are decoded with libpng (the one PNG decoder of the
// project: the style's pictures and the nine-patch marks both come through it).

#include <orva/core/ovbytearray.h>
#include <orva/core/ovstring.h>
#include <orva/core/ovurl.h>
#include <orva/gui/ovimage.h>

#include <string>

class OvImageReader {
public:
    enum Error {
        NoError,
        NotFound,          // no such resource or regular file, or it could not be read
        UnsupportedScheme, // a scheme other than pak and file
        UnknownFormat,     // the bytes are not of a format the reader knows
        Truncated,         // the data ends early
        Corrupt,           // a structure, checksum or compressed stream is damaged
        TooLarge,          // wider or higher than maxSide, or more than maxPixels pixels
    };

    // What one picture may take: a side of at most maxSide and at most maxPixels pixels, so
    // at most maxDecodedBytes once decoded. A file longer than maxFileBytes is refused unread.
    static constexpr int maxSide = 16384;
    static constexpr long long maxPixels = 4096LL * 4096LL;
    static constexpr long long maxDecodedBytes = maxPixels * 4;
    static constexpr long long maxFileBytes = 2 * maxDecodedBytes;

    // The outcome of a check, without a picture.
    struct Check {
        Error error = NoError;
        std::string message;
        bool ok() const { return error == NoError; }
    };

    struct Result {
        Error error = NoError;
        std::string message;
        OvImage image;
        bool ok() const { return error == NoError; }
    };

    // The raw bytes of a picture behind a URL or path; NotFound or UnsupportedScheme on
    // failure. A file's first bytes are checked (checkHead) before the rest is read, so a file
    // that is no picture, or claims a size past the limits, costs only its first bytes. Only a
    // regular file is read (OvRegularFile): a FIFO, device or folder is refused unread.
    static Check readBytes(const OvUrl& url, std::string& out);
    static Check readBytes(const OvString& urlOrPath, std::string& out);

    // The first bytes of a PNG or WebP file: the signature and the size its header states.
    static Check checkHead(const void* data, std::size_t size);
    static Check checkPngHead(const void* data, std::size_t size);

    // Reads and decodes a PNG. The picture's device pixel ratio is the file name's scale.
    static Result read(const OvUrl& url);
    static Result read(const OvString& urlOrPath);
    // A URL with its key in the picture cache worked out once, for a URL read again and again.
    class PreparedUrl {
    public:
        explicit PreparedUrl(const OvUrl& url);
        const OvUrl& url() const { return m_url; }

    private:
        friend class OvImageReader;
        OvUrl m_url;
        std::string m_key;
        std::size_t m_hash;
    };
    // The same as read(url.url()).
    static Result read(const PreparedUrl& url);

    // Decodes PNG bytes of any colour type, bit depth or interlacing into straight RGBA.
    static Result decodePng(const void* data, std::size_t size);

    // The scale a file name states: 2, 3 or 4 for "name@2x.png" and the like, else 1.
    static int scaleOfFileName(std::u16string_view fileName);

    static const char* errorString(Error error);
};
