/*
 * Scans a source tree for quoted includes, turns them into arrows between folders, and finds and
 * prints the groups of folders that reach each other. ScanIncludes builds the FolderGraph,
 * FindCircles reads only its folder names and arrow keys, and DescribeCircles needs that same
 * graph again to look up the include lines behind a group. Paths are kept relative to the root
 * with forward slashes, so a folder is compared as plain text. Files, folders and groups are
 * sorted, which makes the report the same on every run over the same tree.
 */
#include "IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {

namespace {

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".inc";
}

// "steel/dialogs/D.h" gives "steel/dialogs", so a subfolder counts apart from its parent. A file
// directly in the root gives ".".
std::string FolderOf(const std::string& relFile) {
    const auto slash = relFile.rfind('/');
    return slash == std::string::npos ? std::string(".") : relFile.substr(0, slash);
}

// The quoted name of an #include line, or empty.
std::string IncludedName(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return {};
    // Blanks may stand before and after the '#', so "  #  include" is read like "#include".
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return {};
    // An angle-bracket include has no quote to find here and so comes back empty.
    const size_t open = line.find('"', i + 7);
    if (open == std::string::npos)
        return {};
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos)
        return {};
    return line.substr(open + 1, close - open - 1);
}

bool Skipped(const std::string& rel, const std::set<std::string>& skip) {
    // The added slash keeps the match on whole folder names: "tests" covers "tests/T.h" but not
    // "tests_old/T.h".
    for (const std::string& s : skip)
        if (rel == s || rel.compare(0, s.size() + 1, s + "/") == 0)
            return true;
    return false;
}

} // namespace

FolderGraph ScanIncludes(const fs::path& root, const std::set<std::string>& skip) {
    FolderGraph graph;
    const fs::path base = fs::weakly_canonical(root);
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(base); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string rel = fs::relative(it->path(), base).generic_string();
        // Build folders (with their CMakeCache.txt) are no source folders, wherever they are.
        if (it->is_directory() && (Skipped(rel, skip) || rel.front() == '.' ||
                                   fs::exists(it->path() / "CMakeCache.txt"))) {
            // Only stops the descent into this folder. It must come before the iterator moves on,
            // as that step would enter it.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsSource(it->path()))
            files.push_back(it->path());
    }
    // Directory iteration has no fixed order. Sorting here fixes the order of the sites in an
    // arrow, and so which ones a report shows.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, base).generic_string();
        const std::string from = FolderOf(rel);
        // Entered before any include is read, so a folder without arrows is still counted.
        graph.folders.insert(from);
        std::ifstream in(file);
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            // Counted before any line is passed over, so numbers start at 1 and match an editor.
            ++lineNo;
            const std::string name = IncludedName(text);
            if (name.empty())
                continue;
            fs::path target = file.parent_path() / name;
            if (!fs::is_regular_file(target))
                target = base / name;
            if (!fs::is_regular_file(target))
                continue;
            // The canonical path drops detours: "core/../loads/L.h" counts as "loads/L.h" and
            // lands in the folder "loads".
            const std::string relTarget =
                fs::relative(fs::weakly_canonical(target), base).generic_string();
            // A leading ".." means the file lies outside the root.
            if (relTarget.rfind("..", 0) == 0 || Skipped(relTarget, skip))
                continue;
            const std::string to = FolderOf(relTarget);
            // Arrows never lead from a folder to itself; FindCircles relies on this when it drops
            // groups of one.
            if (to == from)
                continue;
            Arrow& arrow = graph.arrows[{from, to}];
            arrow.from = from;
            arrow.to = to;
            arrow.sites.push_back({rel, lineNo, relTarget});
        }
    }
    return graph;
}

std::vector<std::vector<std::string>> FindCircles(const FolderGraph& graph) {
    std::map<std::string, std::vector<std::string>> next;
    for (const auto& [key, arrow] : graph.arrows)
        next[key.first].push_back(key.second);

    // Tarjan's strongly connected components.
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> circles;
    int counter = 0;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack.insert(v);
        for (const std::string& w : next[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                // A folder already off the stack belongs to a finished group and must not lower
                // this one.
                low[v] = std::min(low[v], index[w]);
            }
        }
        // Only the first visited folder of a group keeps low equal to index. With app -> wizard ->
        // core -> loads -> wizard, the indexes are 0, 1, 2, 3; loads, core and wizard end with low
        // 1, so wizard closes the group and pops all three.
        if (low[v] != index[v])
            return;
        std::vector<std::string> group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.push_back(w);
        } while (w != v);
        if (group.size() > 1) {
            std::sort(group.begin(), group.end());
            circles.push_back(group);
        }
    };
    for (const std::string& f : graph.folders)
        if (!index.count(f))
            visit(f);
    std::sort(circles.begin(), circles.end());
    return circles;
}

std::string DescribeCircles(const FolderGraph& graph,
                            const std::vector<std::vector<std::string>>& circles) {
    std::ostringstream out;
    for (const auto& group : circles) {
        out << "Circle of " << group.size() << " folders:";
        for (const std::string& f : group)
            out << ' ' << f;
        out << '\n';
        const std::set<std::string> members(group.begin(), group.end());
        for (const auto& [key, arrow] : graph.arrows) {
            if (!members.count(key.first) || !members.count(key.second))
                continue;
            out << "  " << arrow.from << " -> " << arrow.to << " (" << arrow.sites.size()
                << " include lines)\n";
            // Lists at most three sites; the count printed above still gives the full number.
            const size_t shown = std::min<size_t>(arrow.sites.size(), 3);
            for (size_t i = 0; i < shown; ++i)
                out << "      " << arrow.sites[i].file << ':' << arrow.sites[i].line << "  "
                    << arrow.sites[i].target << '\n';
        }
    }
    return out.str();
}

} // namespace layers
