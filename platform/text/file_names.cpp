/*
 * Translates file names between the programs' Windows-1252 text and the file system's bytes, going
 * through Qt's Unicode strings. diskName goes one way and nameFromDisk goes back, giving nothing
 * for a name outside the code page. listFolder stores that answer in each FolderFile, so shown and
 * shownText need not convert again. pathInFolder tries the exact disk spelling first and falls
 * back on listFolder with compareNoCase. programFolder and startProgram work on raw path bytes
 * through system calls.
 */
#include "platform/text/file_names.h"

#include "platform/text/codepage.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::text {

namespace {

using FileStatus = struct stat;

std::string joined(const std::string& folder, const std::string& name)
{
    // An empty folder means the current one, so the name alone is the path; a folder that already
    // ends in a slash gets no second one.
    if (folder.empty()) {
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool isControlByte(unsigned char c)
{
    // The five bytes the code page leaves undefined stand for control characters too.
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

} // namespace

std::string diskName(std::string_view name)
{
    return toUnicode(name).toUtf8().toStdString();
}

std::optional<std::string> nameFromDisk(std::string_view onDisk)
{
    const QByteArrayView bytes(onDisk.data(), static_cast<qsizetype>(onDisk.size()));
    // Bytes that are not valid UTF-8 are kept as they are; a plain ASCII name is valid UTF-8 and
    // comes back unchanged through the other path.
    if (!bytes.isValidUtf8()) {
        return std::string(onDisk);
    }
    return fromUnicodeExactly(QString::fromUtf8(bytes).normalized(QString::NormalizationForm_C));
}

std::string shownText(std::string_view onDisk)
{
    if (std::optional<std::string> name = nameFromDisk(onDisk)) {
        return *name;
    }
    // Reached only for valid UTF-8 that holds a character the code page lacks, so the UTF-8
    // decoding is exact and only that character becomes '?'.
    return fromUnicode(QString::fromUtf8(onDisk.data(), static_cast<qsizetype>(onDisk.size())));
}

QString toolkitPath(std::string_view onDisk)
{
    return QFile::decodeName(QByteArray(onDisk.data(), static_cast<qsizetype>(onDisk.size())));
}

std::string systemPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string programFolder()
{
#ifdef __linux__
    // The system's own link to the running program holds its path byte for byte.
    std::string path(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n <= 0) {
            break;
        }
        // readlink adds no NUL and cuts its result silently at the buffer's size. A result that
        // fills the buffer may be cut, so the buffer is doubled and the read repeated.
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            const std::size_t slash = path.find_last_of('/');
            if (slash == std::string::npos) {
                break;
            }
            // A program directly in the root folder has its slash at 0, so it gets "/" rather than
            // an empty folder.
            return slash == 0 ? std::string("/") : path.substr(0, slash);
        }
        path.resize(path.size() * 2);
    }
#endif
    return systemPath(QCoreApplication::applicationDirPath());
}

bool startProgram(const std::string& path)
{
    // Everything the new processes need is made before they are: between a fork and the start of
    // the program only the system's own calls are safe.
    std::string program = path;
    // A relative path is made absolute here because the grandchild changes folder before execv,
    // after which the relative path would no longer reach the program.
    if (program.empty() || program.front() != '/') {
        std::string here(4096, '\0');
        if (::getcwd(here.data(), here.size()) == nullptr) {
            return false;
        }
        here.resize(std::strlen(here.c_str()));
        program = joined(here, program);
    }
    const std::string folder = program.substr(0, std::max<std::size_t>(program.find_last_of('/'), 1));
    char* const arguments[] = {program.data(), nullptr};
    // A pipe closed by the start of the program, or that carries why it did not start.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The child starts the program from a child of its own and ends at once, so the program
        // is nobody's to wait for, in a session of its own.
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild != 0) {
            ::_exit(grandchild < 0 ? 1 : 0);
        }
        // A failed chdir also reports its errno and ends the grandchild, so the program never
        // starts in the caller's folder.
        if (::chdir(folder.c_str()) == 0) {
            ::execv(program.c_str(), arguments);
        }
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    bool started = child > 0;
    // This waits only for the intermediate child, which ends right after its fork; an exit status
    // of 1 means that fork failed.
    while (started && ::waitpid(child, &status, 0) < 0) {
        started = errno == EINTR;
    }
    started = started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    int error = 0;
    ssize_t n = 0;
    // This blocks until the grandchild either execs, which closes its write end through O_CLOEXEC
    // and gives end of file, or writes its errno. A missing program thus gives n == sizeof error,
    // and the result is false.
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return started && n == 0;
}

bool isPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        if (c == '/' || c == '\\' || isControlByte(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

QString FolderFile::shown() const
{
    if (name) {
        return toUnicode(*name);
    }
    // A name with no Windows-1252 form comes from nameFromDisk only for valid UTF-8, so it decodes
    // as UTF-8 here.
    return QString::fromUtf8(onDisk.data(), static_cast<qsizetype>(onDisk.size()));
}

std::string FolderFile::shownText() const
{
    return name ? *name : text::shownText(onDisk);
}

std::string FolderFile::pathIn(const std::string& folder) const
{
    return joined(folder, onDisk);
}

std::vector<FolderFile> listFolder(const std::string& folder)
{
    std::vector<FolderFile> files;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return files;
    }
    while (const dirent* entry = ::readdir(dir)) {
        std::string onDisk = entry->d_name;
        if (onDisk == "." || onDisk == "..") {
            continue;
        }
        FileStatus info{};
        // stat follows links, so links to regular files are kept, while dangling links, folders
        // and other kinds are skipped.
        if (::stat(joined(folder, onDisk).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        std::optional<std::string> name = nameFromDisk(onDisk);
        files.push_back({std::move(onDisk), std::move(name)});
    }
    ::closedir(dir);
    return files;
}

std::optional<std::string> pathInFolder(const std::string& folder, std::string_view name)
{
    if (!isPlainFileName(name)) {
        return std::nullopt;
    }
    const std::string exact = joined(folder, diskName(name));
    FileStatus info{};
    // lstat is used, so anything at the exact spelling, even a folder or a dangling link, is taken
    // as the file.
    if (::lstat(exact.c_str(), &info) == 0) {
        return exact;
    }
    // Files from a system whose names ignore letter case, or named on a single-byte disk.
    const FolderFile* sameName = nullptr;
    const FolderFile* sameButCase = nullptr;
    const std::vector<FolderFile> files = listFolder(folder);
    for (const FolderFile& file : files) {
        if (!file.name) {
            continue;
        }
        // A file whose disk spelling differs but whose Windows-1252 name matches exactly, such as
        // one stored with separate accents, wins over one that differs only in case.
        const FolderFile** slot = *file.name == name                     ? &sameName
                                  : compareNoCase(*file.name, name) == 0 ? &sameButCase
                                                                         : nullptr;
        // Ties go to the smallest disk spelling by bytes. For "Mission.cfm", with "mission.cfm"
        // and "MISSION.cfm" present, "MISSION.cfm" wins because 'M' sorts before 'm'.
        if (slot != nullptr && (*slot == nullptr || file.onDisk < (*slot)->onDisk)) {
            *slot = &file;
        }
    }
    if (const FolderFile* found = sameName != nullptr ? sameName : sameButCase) {
        return joined(folder, found->onDisk);
    }
    return exact;
}

} // namespace platform::text
