#include <tooloptions/toolfiles.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string reason(int error) {
    return error ? std::strerror(error) : "unknown error";
}

} // namespace

std::string toolCheckInputFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec) return "cannot read " + path + ": " + ec.message();
    if (std::filesystem::is_directory(status)) return "cannot read " + path + ": it is a directory";
    if (!std::filesystem::is_regular_file(status))
        return "cannot read " + path + ": not a regular file";
    return {};
}

bool toolReadFile(const std::string& path, std::string& bytes, std::string& error) {
    if (error = toolCheckInputFile(path); !error.empty()) return false;
    errno = 0;
    File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "cannot read " + path + ": " + reason(errno);
        return false;
    }
    bytes.clear();
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        bytes.append(buffer, n);
    if (std::ferror(file.get())) {
        error = "cannot read " + path + ": " + reason(errno);
        return false;
    }
    return true;
}

bool toolWriteFile(const std::string& path, std::string_view bytes, std::string& error) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + reason(errno);
        return false;
    }
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const int writeError = errno;
    // A file system may report a failed write only when the file is closed.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    error = "cannot write " + path + ": " + reason(written ? errno : writeError);
    return false;
}

bool toolWriteIfChanged(const std::string& path, std::string_view bytes, std::string& error) {
    // Only a regular file of the same size is read back: a device (/dev/full, a terminal) may
    // never end or may not give back what was written.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) == bytes.size() && !ec) {
        std::string old, ignored;
        if (toolReadFile(path, old, ignored) && old == bytes) return true;
    }
    return toolWriteFile(path, bytes, error);
}

bool toolFlushStandardOutput(std::string& error) {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    error = "cannot write to standard output: " + reason(errno);
    return false;
}
