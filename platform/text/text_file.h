#pragma once
// Text files of the system: Windows-1252 bytes, CR LF after every line.
// Program logic keeps texts as std::string holding those bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// What came of reading a whole file: read, unreadable (missing, not a regular file, a failed
// read) or larger than the reader takes. It tests true only when the bytes were read.
class ReadResult
{
public:
    enum class Outcome { Read, Unreadable, TooLarge };
    constexpr ReadResult(Outcome outcome) : m_outcome(outcome) {}

    explicit operator bool() const { return m_outcome == Outcome::Read; }
    Outcome outcome() const { return m_outcome; }
    // The file holds more bytes than the reader takes: it was refused without its body being read.
    bool tooLarge() const { return m_outcome == Outcome::TooLarge; }

private:
    Outcome m_outcome;
};

// Every whole-file read names the largest file its reader takes, the bound of that kind of file;
// there is no read without one. A larger file is refused from its size before anything of it is
// read, and a file that grows past the bound while it is read is refused as well, after at most
// one byte more than the bound.

// A regular file opened for reading, for a reader that looks at a file's header before it reads
// the rest. Opening never waits: anything but a regular file (a FIFO, a folder, a socket, a
// device, a dangling link) is refused at once, as a missing one is.
class RegularFile
{
public:
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The file's size when it was opened.
    std::uint64_t size() const { return m_size; }
    // Up to `count` bytes from `offset` (fewer where the file ends). False when the read fails.
    bool readAt(std::uint64_t offset, std::size_t count, std::string& bytes) const;
    // The whole file when it holds at most `largest` bytes. Nothing is kept when it fails.
    ReadResult readAll(std::string& bytes, std::size_t largest) const;

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// Reads a whole file into bytes. Unreadable when the file cannot be opened or read, or is not a
// regular file (a FIFO, a folder, a socket, a device, a dangling link): that is refused at once,
// never waited on. Too large, before anything of it is read, when it holds more than `largest`
// bytes. Every reader of the programs' files reads through here, each with its kind's bound.
ReadResult readFile(const std::string& path, std::string& bytes, std::size_t largest);

// True when a regular file exists at the path.
bool fileExists(const std::string& path);

// The same as pathInFolder (file_names.h) for a path whose last part is a Windows-1252 name: the
// file of that name, or of that name in another letter case, in its folder; `path` itself when
// nothing matches or the name is not a plain file name.
std::string resolveCaseInsensitive(const std::string& path);

// The outcome of a write: ok, or the reason in words ("Permission denied", "No such file or directory").
struct WriteResult {
    bool ok = false;
    std::string error;
};

// Writes the whole file at once: the bytes go to a temporary file in the same folder, which is
// renamed over `path` only when complete, so a failed write leaves the previous file as it was.
// A link is kept: the file it points to is written. A file that the user may not write, or that
// has no write permission at all, is not replaced: the write fails ("Permission denied", or the
// system's own reason, such as "Read-only file system"). Only a regular file is replaced: a folder
// ("Is a directory"), a FIFO, a socket or a device ("Operation not supported") at the target, also
// at the end of a link, is left as it is and nothing is written. Every failure gives the system's
// reason. Temporary files that earlier writes of the same target left when cut short (killed
// mid-write), untouched for ten minutes, are removed: only those, which carry the programs' own
// mark in their names, never a file a person named.
WriteResult writeFileAtomic(const std::string& path, std::string_view bytes);

// Builds the bytes of a text file line by line; every line ends with CR LF.
class TextWriter {
public:
    void line(std::string_view text);    // a bare line: the text exactly as given
    void quoted(std::string_view text);  // a double quote, the text, a double quote; nothing escaped
    void count(long long number);        // a count line: blank, digits, blank (" 3 ", "-2 ")
    void flag(bool value);               // "True" or "False"
    void raw(std::string_view bytes);    // bytes as they stand, no line end added
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Sequential reading of a file's bytes, by whole lines and by items, as a program reads an
// input file: both kinds of read may be mixed and continue from the same position.
class TextReader {
public:
    TextReader() = default;
    explicit TextReader(std::string bytes);

    // True when every byte has been consumed.
    bool atEnd() const;

    // Whole line up to CR LF (a lone LF, or a lone CR, also ends it); the line end is consumed.
    // At the end of the file gives an empty text.
    std::string readLine();

    // One item: leading blanks skipped; then either a double-quoted text (up to the closing quote,
    // commas included, quotes removed; what follows up to the next comma or line end is dropped)
    // or the characters up to the next comma or line end. The comma or line end after the item is
    // consumed. An empty line yields an empty item. At the end of the file gives an empty text.
    // A quote left open ends with its line, so a stray quote cannot swallow the rest of the file.
    std::string readItem();

    std::size_t position() const { return m_pos; }

private:
    bool atLineEnd() const;
    void consumeLineEnd();

    std::string m_bytes;
    std::size_t m_pos = 0;
};

// Splits bytes into lines (CR LF, lone LF or lone CR end a line); a last line without a line end
// counts; the empty text gives no lines.
std::vector<std::string> splitLines(std::string_view bytes);

} // namespace platform::text
