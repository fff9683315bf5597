#pragma once
// Not loaded by the running app; the client of the front end's hosted JSON back end (parent accounts and their children)
// and the downloader of the recommendation feed and its pictures. Each operation acts when
// its reply arrives: it writes the text files, shows alerts and asks the router for a page.
#include <map>
#include <optional>
#include <string>

namespace quindarvelAssets {

class Quindarvel;

class BackEnd {
public:
    using Params = std::map<std::string, std::string>;
    explicit BackEnd(Quindarvel& router) : router_(router) {}

    void loginUser(const Params& params);
    void registerUser(const Params& params);
    void registerChild(const Params& params);
    void getUser(const std::string& password);
    void getChild();
    void retrieveReccomended();

    bool offlineMODE = false;
    std::optional<std::string> parentID;

private:
    void nextAfterSignIn();
    // One log line for a reply that parsed but had the wrong shape.
    void wrongShape(const std::string& what, const std::string& fault);
    void download(const std::string& name);
    std::string url(const std::string& path) const;
    Quindarvel& router_;
};

}  // namespace quindarvelAssets
