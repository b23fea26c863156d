/*
 * Splits and joins paths, finds the running program's folder and tests file access. TQ_MakePath
 * adds the colon, separator or dot that a part lacks, so the parts made by TQ_SplitPath join back
 * into the same path. TQ_ProgramFolder chains the two and leaves out name and extension.
 */
#include "KERN/Base/TQ_Path.h"

#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

} // namespace

void TQ_SplitPath(const TQ_C_String& path, TQ_C_String& drive, TQ_C_String& dir, TQ_C_String& name,
                  TQ_C_String& ext) {
    // Working on a copy lets an output be the same object as path.
    std::string p = path.c_str();
    std::string d, folder, base, extension;
    std::size_t pos = 0;
    if (p.size() >= 2 && p[1] == ':') {
        d = p.substr(0, 2);
        pos = 2;
    }
    std::size_t lastSep = std::string::npos;
    for (std::size_t i = pos; i < p.size(); ++i)
        if (IsSeparator(p[i]))
            lastSep = i;
    std::size_t nameStart = pos;
    if (lastSep != std::string::npos) {
        folder = p.substr(pos, lastSep + 1 - pos);
        nameStart = lastSep + 1;
    }
    std::string file = p.substr(nameStart);
    // Only the last dot after the last separator counts: "/lib.d/a.tar.gz" gives name "a.tar" and
    // extension ".gz", and ".profile" gives an empty name.
    std::size_t dot = file.rfind('.');
    if (dot != std::string::npos) {
        base = file.substr(0, dot);
        extension = file.substr(dot);
    } else {
        base = file;
    }
    drive = d.c_str();
    dir = folder.c_str();
    name = base.c_str();
    ext = extension.c_str();
}

void TQ_MakePath(TQ_C_String& out, const TQ_C_String& drive, const TQ_C_String& dir,
                 const TQ_C_String& name, const TQ_C_String& ext) {
    std::string p;
    if (!drive.IsEmpty()) {
        p += drive.c_str();
        if (p.back() != ':')
            p += ':';
    }
    if (!dir.IsEmpty()) {
        p += dir.c_str();
        if (!IsSeparator(p.back()))
            p += '/';
    }
    p += name.c_str();
    if (!ext.IsEmpty()) {
        if (ext.c_str()[0] != '.')
            p += '.';
        p += ext.c_str();
    }
    out = p.c_str();
}

TQ_C_String TQ_ProgramFolder() {
    char buffer[PATH_MAX + 1];
    // readlink adds no terminator, so the buffer has one spare byte for it. On failure the text,
    // and so the folder, is empty.
    ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
    if (n < 0)
        n = 0;
    buffer[n] = '\0';
    TQ_C_String drive, dir, name, ext, folder;
    TQ_SplitPath(buffer, drive, dir, name, ext);
    TQ_MakePath(folder, drive, dir, TQ_C_String(), TQ_C_String());
    return folder;
}

bool TQ_FileExists(const TQ_C_String& path, int mode) {
    return access(path.c_str(), mode) == 0;
}
