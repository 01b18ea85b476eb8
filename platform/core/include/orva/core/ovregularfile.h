#pragma once
// A file on disk opened for reading only if it is a regular file. The open never blocks: a FIFO,
// a device, a socket or a directory is refused before anything is read from it (reading a FIFO
// waits for a writer, a device may never end). Symbolic links are followed; one that leads to no
// file is refused as such.

#include <cstddef>
#include <string>

class OvRegularFile {
public:
    enum Error {
        NoError,
        Missing,    // no file of that name
        NotRegular, // a directory, FIFO, device, socket or dangling link
        Unreadable, // it exists but cannot be opened (permissions and the like)
    };

    explicit OvRegularFile(const std::string& path);
    ~OvRegularFile();
    OvRegularFile(const OvRegularFile&) = delete;
    OvRegularFile& operator=(const OvRegularFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    Error error() const { return m_error; }
    // Why the file is not open, to follow its name: "does not exist", "is not a regular file
    // but a FIFO", "cannot be opened: Permission denied"; empty when it is open.
    const std::string& why() const { return m_why; }
    // The size when it was opened.
    long long size() const { return m_size; }

    // Reads up to `size` bytes from the current position; fewer only at the end of the file or
    // on an error.
    std::size_t read(char* into, std::size_t size);
    // The rest of the file, as far as the size it had when it was opened.
    std::string readAll();

private:
    int m_fd = -1;
    Error m_error = NoError;
    std::string m_why;
    long long m_size = 0;
};
