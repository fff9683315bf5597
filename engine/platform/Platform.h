#pragma once
// Device facts and folders, opening URLs, the e-mail form and local notifications. On this
// desktop build the system name is a setting; URLs, e-mail forms and notifications are
// recorded (and handed to the desktop's opener where one is present).
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct PlatformOptions {
    std::string systemName = "Android";  // what the device reports as its system
    std::string environment = "device";
    std::filesystem::path documentsDir;  // empty: the user's data folder
    std::filesystem::path cachesDir;     // empty: the user's cache folder
    std::filesystem::path tempDir;       // empty: the system's temporary folder
    std::string appFolder = "app";       // the folder of this app under the user's data and cache folders
    bool openUrlsOnDesktop = false;      // hand opened URLs to xdg-open
};

class Logger;

// The device's e-mail form, filled in for the user to edit and send.
struct MailForm {
    std::string to;
    std::string subject;
    std::string body;
};

struct Notification {
    int id;
    double delaySeconds;
    std::string alert;
};

class Platform {
public:
    explicit Platform(PlatformOptions opt = {});

    const std::string& systemName() const { return opt_.systemName; }
    const std::string& environment() const { return opt_.environment; }
    const std::filesystem::path& documentsDir() const { return documents_; }
    const std::filesystem::path& cachesDir() const { return caches_; }
    const std::filesystem::path& tempDir() const { return temp_; }
    // False when the documents folder could not be made or written.
    bool documentsWritable() const { return documentsWritable_; }

    // Hands on http, https and mailto addresses only; any other is refused and logged.
    // Returns false when refused or when the desktop's opener could not be started.
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return opened_; }
    const std::vector<std::string>& refusedURLs() const { return refused_; }

    // Opens the e-mail form: on this desktop build, a mailto: address handed to openURL.
    bool showMailForm(const MailForm& form);
    const std::vector<MailForm>& mailForms() const { return mailForms_; }
    // The mailto: address of a form, every part percent-encoded; none when the recipient
    // is not a plain address.
    static std::optional<std::string> mailtoURL(const MailForm& form);
    // Percent-encodes all but the unreserved characters, for a value inside a URL.
    static std::string encodeURIComponent(const std::string& value);

    void setLog(Logger* log) { log_ = log; }

    int scheduleNotification(double delaySeconds, const std::string& alert);
    void cancelNotifications();
    const std::vector<Notification>& notifications() const { return notifications_; }

    // This user's folders for the app, made when missing: $XDG_DATA_HOME/<app> and
    // $XDG_CACHE_HOME/<app>, by default under the home folder (HOME, else the account's entry
    // in the password database). Refused, with the reason in plain words, when there is no
    // home folder, or when a folder belongs to another user or others may write in it while
    // this user could write there too: its files could be read, replaced or deleted by others.
    struct UserFolders {
        std::filesystem::path documents, caches;
    };
    static std::variant<UserFolders, std::string> userFolders(const std::string& appFolder);
    // Why this user must not write into the folder, or nothing.
    static std::optional<std::string> unsafeFolder(const std::filesystem::path& folder);

private:
    PlatformOptions opt_;
    std::filesystem::path documents_, caches_, temp_;
    bool documentsWritable_ = false;
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
    std::vector<MailForm> mailForms_;
    Logger* log_ = nullptr;
    std::vector<Notification> notifications_;
    int nextNotification_ = 1;
};

}  // namespace engine
