#include <orva/core/ovregularfile.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

} // namespace

OvRegularFile::OvRegularFile(const std::string& path) {
    // O_NONBLOCK makes opening a FIFO without a writer return at once; it does not change how
    // a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        if ((error == ENOENT || error == ELOOP) && ::lstat(path.c_str(), &link) == 0 &&
            S_ISLNK(link.st_mode)) {
            m_error = NotRegular;
            m_why = "is not a regular file but a dangling symbolic link";
        } else if (error == ENOENT || error == ENOTDIR) {
            m_error = Missing;
            m_why = "does not exist";
        } else {
            m_error = Unreadable;
            m_why = std::string("cannot be opened: ") + std::strerror(error);
        }
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        m_error = Unreadable;
        m_why = std::string("cannot be opened: ") + std::strerror(errno);
        ::close(fd);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        m_error = NotRegular;
        m_why = std::string("is not a regular file but ") + kindOf(st.st_mode);
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = static_cast<long long>(st.st_size);
}

OvRegularFile::~OvRegularFile() {
    if (m_fd >= 0) ::close(m_fd);
}

std::string OvRegularFile::readAll() {
    std::string bytes(std::size_t(m_fd >= 0 ? m_size : 0), '\0');
    bytes.resize(read(bytes.data(), bytes.size()));
    return bytes;
}

std::size_t OvRegularFile::read(char* into, std::size_t size) {
    if (m_fd < 0) return 0;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(m_fd, into + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    return done;
}
