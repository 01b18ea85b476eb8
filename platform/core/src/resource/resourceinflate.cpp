#include "resourceregistry.h"

#include <zlib.h>

#include <limits>

namespace OvResourceDetail {

bool inflateStored(std::string_view stored, std::string& out) {
    using namespace OvResourceFormat;
    out.clear();
    if (stored.size() < PlainLengthPrefixSize) return false;
    const std::uint64_t plain = be32(reinterpret_cast<const unsigned char*>(stored.data()));
    const std::string_view stream = stored.substr(PlainLengthPrefixSize);
    if (plain > stream.size() * MaxInflateRatio || stream.size() > std::numeric_limits<uInt>::max())
        return false;

    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    out.resize(plain);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(plain);
    int rc = inflate(&z, Z_FINISH);
    if ((rc == Z_BUF_ERROR || rc == Z_OK) && z.avail_out == 0) {
        // The output is full: the stream must end here without another byte.
        unsigned char spare;
        z.next_out = &spare;
        z.avail_out = 1;
        rc = inflate(&z, Z_FINISH);
        if (z.avail_out == 0) rc = Z_DATA_ERROR;
    }
    const bool ok = rc == Z_STREAM_END && z.total_out == plain && z.avail_in == 0;
    inflateEnd(&z);
    if (!ok) out.clear();
    return ok;
}

} // namespace OvResourceDetail
