#pragma once
// The build's settings: store identifiers, ad units, analytics keys, the device's system
// name and the remote addresses. Each has a built-in default and can be overridden by an
// environment variable PEMDOR_<NAME> (for example PEMDOR_SYSTEM_NAME=iPhone OS).
// Keys are held here and handed only to the services that need them; never log them.
#include <map>
#include <string>
#include <vector>

struct AppConfig {
    std::string systemName = "Android";  // what this desktop build reports as the device's system
    // A whole number: the settings box stores it as an integer.
    long long appItunesAppNumber = 1098765432;
    std::string gplayId = "com.pemdor.grade3";

    std::string admobIdIOSBanner = "ca-app-pub-4817263950184726/3918274650";
    std::string admobIdIOSInterstitual = "ca-app-pub-4817263950184726/5027384961";
    std::string admobIdGplayBanner = "ca-app-pub-4817263950184726/61384957";
    std::string admobIdGplayInterstitual = "ca-app-pub-4817263950184726/7249506183";

    std::string GAKey = "5c1e9a7f3b2d4e6f8a0b1c2d3e4f5a6b";
    std::string GASKey = "9f8e7d6c5b4a39281706f5e4d3c2b1a098765432";
    std::string analyticsKeyIOS = "QK7P2M9X4T1B8W6N3R5J";
    std::string analyticsKeyAndroid = "ZH3V8C1L6Y9D2F4G7S0A";

    // The maker's pages and addresses that the settings overlay, the credits and the rate
    // service open or show. The review pages end in "id=": the store's id of the app follows.
    std::string reviewPageIOS =
        "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=";
    std::string reviewPageGplay = "https://play.google.com/store/apps/details?id=";
    std::string moreGamesIOS = "https://apps.apple.com/developer/quindarvel/id1098765400";
    std::string moreGamesGplay = "https://play.google.com/store/apps/developer?id=Quindarvel";
    std::string facebookPage = "https://www.facebook.com/Quindarvel";
    std::string privacyPolicyPage = "https://www.quindarvel.com/privacy-policy";
    std::string supportEmail = "support@quindarvel.com";
    std::string makerWebAddress = "www.quindarvel.com";
    // Who the music credit names. The tunes are made by the build itself, so the default
    // names no person.
    std::string musicianName = "Quindarvel, made with SoX";
    std::string copyrightNotice = "Copyright \u00A9 2026 Quindarvel. All rights reserved.";
    // The info board's last line: the year of the board and the maker's company name.
    std::string companyLine = "Copyright \u00A9 2014 Quindarvel. All rights reserved.";

    // The second family front end: its JSON back end (ends with "/"; the request paths begin
    // with "/") and the site that serves its recommendation feed and the feed's pictures.
    std::string qvBackEndBase = "https://api.quindarvel.com/";
    std::string qvFeedBase = "https://www.quindarvel.com";
    // The maker's web site that serves the cross-promotion and sign-up promotion feeds and
    // their pictures (no trailing "/"; the feed paths begin with "/").
    std::string promoFeedBase = "https://www.quindarvel.com";

    // The family back end: two applications of the hosted Parse service, one for the
    // back-end controller and one for the REST client. Bases carry no trailing "/" (request
    // paths begin with "/1/"); ids and REST keys are secrets: never in a box file or the log.
    std::string parseControllerBase = "https://api.parse.com";
    std::string parseControllerAppId = "Qm7Tz2Kp9WvR4cXn8LbY1dHs6FgJ3aEu5NoV0iZq";
    std::string parseControllerRestKey = "Hx4Wq9Lm2Pz7Kc1Rv8Tb5Ny3Jd6Fs0Ga9Ue4Oi7M";
    std::string parseRestBase = "https://api.parse.com";
    std::string parseRestAppId = "Zr8Yb3Nc6Vd1Xe9Wf4Ug7Th2Si5Rj0Qk3Pl8Om1L";
    std::string parseRestRestKey = "Bt5Cu2Dv9Ew6Fx3Gy0Hz7Ia4Jb1Kc8Ld5Me2Nf9O";
    // The child record the score records and the score query are tied to where no child is
    // known (ten letters and digits).
    std::string parseScoreChildId = "Wd4Kq8Zm2P";
    // The two Child records the back-end test panel reads and updates (ten letters and digits).
    std::string parseTestRecordId = "Hq2Vx7Lb4N";
    std::string parseTestArrayRecordId = "Tr6Jm1Wc9K";
    // How long one back-end request may take before it counts as failed.
    double parseTimeoutSeconds = 15;

    // The family area's video: the video service's host, the video's id, and the scheme the
    // player is embedded by ("https"; "http" only for test servers on loopback).
    std::string videoScheme = "https";
    std::string videoHost = "video.quindarvel.com";
    std::string videoId = "g3FamilyTour";

    // How the window draws: "software", "accelerated" or "auto" (the machine decides); the
    // engine's renderer option.
    std::string renderer = "auto";

    // One log line for each setting whose text was refused; the app writes them when it starts.
    std::vector<std::string> refused{};

    // The process's environment overrides the defaults above.
    static AppConfig fromEnvironment();
    // Applies overrides from name → value pairs (names as in the environment, without prefix).
    void apply(const std::map<std::string, std::string>& values);
};
