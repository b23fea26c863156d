#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The folders of a source tree and the folders their #include lines name.
namespace layers {

// One include line that makes a folder stand on another.
struct IncludeSite {
    std::string file; // relative to the root
    int line = 0;
    std::string target; // the included file, relative to the root
};

// All include lines from one folder into another.
struct Arrow {
    std::string from;
    std::string to;
    std::vector<IncludeSite> sites;
};

struct FolderGraph {
    std::set<std::string> folders;
    std::map<std::pair<std::string, std::string>, Arrow> arrows;
};

// Reads every .h/.cpp/.inc below root, except the folders in skip (relative to root), hidden
// folders and build folders. A quoted
// include is taken relative to the including file first, then to the root; includes that
// name no file of the tree (system and Qt headers) are left out.
FolderGraph ScanIncludes(const std::filesystem::path& root, const std::set<std::string>& skip);

// The groups of folders that reach each other (more than one folder each), sorted.
std::vector<std::vector<std::string>> FindCircles(const FolderGraph& graph);

// A readable account of each circle: its folders and every arrow between them, with the
// include lines that make it.
std::string DescribeCircles(const FolderGraph& graph,
                            const std::vector<std::vector<std::string>>& circles);

} // namespace layers
