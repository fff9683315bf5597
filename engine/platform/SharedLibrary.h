#pragma once
// A shared library opened by name at run time and kept for the life of the process. Libraries
// that a run only needs after its window is up (sound, HTTP) are opened this way: linked with
// the program, they and everything they pull in would be loaded before the window could open.
// The picture and font libraries are opened the same way by the first painter.
#include <string>
#include <utility>

namespace engine {

class SharedLibrary {
public:
    // Opens soname (binding every symbol at once); error() tells why when it fails.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    // Not closed: the libraries keep threads and exit handlers of their own that must not
    // outlive their code.
    ~SharedLibrary() = default;

    bool loaded() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }
    // Records why the library cannot be used although it loaded (its set-up failed).
    void fail(std::string why) { error_ = std::move(why); }

    // Points fn at the entry point name; false (and error() says which) when it is missing.
    template <class F>
    bool bind(F*& fn, const char* name) {
        fn = reinterpret_cast<F*>(address(name));
        return fn != nullptr;
    }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

// A library's table of entry points, opened and bound once. bindAll points every member of the
// table at its entry point (and may set the library up); false when it could not.
template <class Api>
class LibraryApi {
public:
    LibraryApi(const char* soname, const char* name, bool (*bindAll)(SharedLibrary&, Api&))
        : library_(soname), name_(name) {
        complete_ = library_.loaded() && bindAll(library_, api_);
    }
    // The table, or null with why set.
    const Api* get(std::string& why) const {
        if (complete_) return &api_;
        why = std::string(name_) + ": " + (library_.error().empty() ? "cannot start" : library_.error());
        return nullptr;
    }

private:
    SharedLibrary library_;
    const char* name_;
    Api api_{};
    bool complete_ = false;
};

}  // namespace engine
