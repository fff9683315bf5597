#pragma once
// Which of the app's files the running app reaches: the includes walked from app/main.cpp
// (a header brings its own source file with it), and the scenes that reached code goes to
// by a literal name. The file that registers the scenes includes every scene's header only
// to make it; a scene's header counts as reached once reached code goes to its name.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace modulereach {

namespace fs = std::filesystem;

// The marker a header's first comment line begins with when nothing running loads it.
inline const std::string kMarker = "// Not loaded by the running app; ";
inline const std::string kPhrase = "Not loaded by the running app";

inline std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The text with its comments blanked out (string and character literals kept).
inline std::string withoutComments(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < s.size() && s[j] != c && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            out.append(s, i, std::min(j + 1, s.size()) - i);
            i = j;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 1;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

struct Reach {
    std::set<fs::path> reached;                 // files under the app folder, normalised
    std::vector<std::string> unknownScenes;     // names gone to that no file registers
};

inline Reach walk(const fs::path& appDir, const fs::path& start) {
    const fs::path root = fs::weakly_canonical(appDir);
    std::map<fs::path, std::string> code;  // every .h and .cpp, comments blanked
    for (auto& e : fs::recursive_directory_iterator(root)) {
        auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) code[e.path().lexically_normal()] = withoutComments(readText(e.path()));
    }
    // Where each class is declared, for the scene registrations.
    std::map<std::string, fs::path> declaredIn;
    const std::regex decl(R"re((?:^|\n)[ \t]*(?:class|struct)[ \t]+(\w+)\b[^;{]*\{)re");
    for (auto& [file, text] : code) {
        if (file.extension() != ".h") continue;
        for (std::sregex_iterator m(text.begin(), text.end(), decl), end; m != end; ++m)
            declaredIn.emplace((*m)[1].str(), file);
    }
    std::map<std::string, fs::path> sceneHeader;          // scene name -> header of its class
    std::set<std::pair<fs::path, fs::path>> registryEdges;  // registering file -> scene header
    const std::regex reg(R"re(registerScene\(\s*"([^"]+)"[^;]*?make_unique<([\w:]+)>)re");
    for (auto& [file, text] : code)
        for (std::sregex_iterator m(text.begin(), text.end(), reg), end; m != end; ++m) {
            std::string cls = (*m)[2].str();
            cls = cls.substr(cls.rfind(':') == std::string::npos ? 0 : cls.rfind(':') + 1);
            if (auto it = declaredIn.find(cls); it != declaredIn.end()) {
                sceneHeader[(*m)[1].str()] = it->second;
                registryEdges.insert({file, it->second});
            }
        }
    const std::regex inc(R"re((?:^|\n)[ \t]*#[ \t]*include[ \t]+"([^"]+)")re");
    const std::regex go(R"re(\b(?:gotoScene|showOverlay)\(\s*(?:"([^"]+)"|([A-Za-z_]\w*)))re");
    Reach r;
    std::vector<fs::path> todo{fs::path(start).lexically_normal()};
    auto resolve = [&](const fs::path& from, const std::string& name) -> fs::path {
        for (const fs::path& base : {from.parent_path(), root}) {
            fs::path p = (base / name).lexically_normal();
            if (code.count(p)) return p;
        }
        return {};
    };
    // A name given by a constant of the same file: kName = "scene".
    auto constant = [](const std::string& text, const std::string& id) -> std::string {
        std::smatch m;
        if (std::regex_search(text, m, std::regex("\\b" + id + R"re(\s*(?:\[\s*\])?\s*=\s*"([^"]+)")re"))) return m[1];
        return "";
    };
    while (!todo.empty()) {
        fs::path f = todo.back();
        todo.pop_back();
        if (!code.count(f) || !r.reached.insert(f).second) continue;
        const std::string& text = code[f];
        if (f.extension() == ".h") {
            fs::path source = fs::path(f).replace_extension(".cpp");
            if (code.count(source)) todo.push_back(source);
        }
        for (std::sregex_iterator m(text.begin(), text.end(), inc), end; m != end; ++m) {
            fs::path p = resolve(f, (*m)[1].str());
            if (!p.empty() && !registryEdges.count({f, p})) todo.push_back(p);
        }
        for (std::sregex_iterator m(text.begin(), text.end(), go), end; m != end; ++m) {
            std::string name = (*m)[1].matched ? (*m)[1].str() : constant(text, (*m)[2].str());
            if (name.empty()) continue;  // a name made at run time: whoever makes it is walked
            if (auto it = sceneHeader.find(name); it != sceneHeader.end()) todo.push_back(it->second);
            else r.unknownScenes.push_back(name + " (" + f.filename().string() + ")");
        }
    }
    return r;
}

// How a header's marker disagrees with the walk; empty when it agrees.
inline std::string markerFault(const fs::path& header, bool reached) {
    std::string text = readText(header);
    std::istringstream lines(text);
    std::string line, first;
    while (std::getline(lines, line))
        if (line.rfind("//", 0) == 0) {
            first = line;
            break;
        }
    const bool marked = first.rfind(kMarker, 0) == 0;
    const size_t mentions = [&] {
        size_t n = 0;
        for (size_t at = text.find(kPhrase); at != std::string::npos; at = text.find(kPhrase, at + 1)) ++n;
        return n;
    }();
    if (reached && mentions) return "reached by the running app, yet says it is not loaded";
    if (!reached && !marked)
        return mentions ? "not reached; its marker is not the first comment line's \"" + kMarker + "\""
                        : "not reached by the running app, and its first comment line does not say so";
    if (marked && mentions > 1) return "says it is not loaded more than once";
    return "";
}

}  // namespace modulereach
