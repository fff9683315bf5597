/*
 * Shows a local HTML page inside a scroll view by having litehtml lay the page out and turning its
 * drawing callbacks into display objects. A load clears the old page, reads the file, lays it out
 * at the view's width and draws it once; scrolling then only moves the finished objects. Taps go
 * back to the layout, and the links it reports, like the sources of embedded frames, pass through
 * one routine that records the address, tells the listeners and then loads it if it is local. Each
 * load replaces a shared page token, so work begun for an earlier page can tell that it is stale.
 */
#include "ui/WebView.h"

#include "display/Painter.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "ui/Alert.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The defaults every page starts from: block elements, headings, paragraphs, lists, links.
constexpr const char* kMasterCss = R"CSS(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, h1, h2, h3, h4, h5, h6,
ol, p, ul, center, hr, pre, section, article, header, footer, nav, main, aside, figure { display: block; }
head, style, script, title, meta, link, template { display: none; }
html { color: #222222; }
body { margin: 8px; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.1em 0; font-weight: bold; }
p, blockquote, ul, ol, dl, pre { margin: 1em 0; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
b, strong, th { font-weight: bold; }
i, em { font-style: italic; }
a { color: #1E5AA8; text-decoration: underline; }
hr { border: 1px inset #999999; margin: 0.5em 0; }
table { display: table; border-spacing: 2px; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
iframe { display: inline-block; width: 300px; height: 150px; }
)CSS";

// Room a frame's box keeps around its label.
constexpr double kFramePadding = 14;
constexpr int kDefaultFontSize = 16;

// The layout gives alpha as 0 to 255 and Color takes 0 to 1, so 51 becomes 0.2.
Color colorOf(const litehtml::web_color& c) { return Color::rgb(c.red, c.green, c.blue, c.alpha / 255.f); }

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 127 can be in a signed char.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "http", "mailto", ... for an address with a scheme; "" for a path.
std::string schemeOf(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    // Each character before the colon must be legal in a scheme. In "notes/a:b.html" the slash
    // comes first, so the whole string counts as a path.
    for (size_t i = 0; i < colon; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "";
    }
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return "";
    return lower(url.substr(0, colon));
}

// A whole number of pixels from an attribute ("780", "780px"); none otherwise.
std::optional<int> pixels(const char* value) {
    if (!value) return std::nullopt;
    std::string v = value;
    // The unit is cut only when something precedes it: "780px" becomes "780", while a bare "px"
    // stays and fails the digit test below.
    if (v.size() > 2 && v.compare(v.size() - 2, 2, "px") == 0) v.resize(v.size() - 2);
    // At most five digits pass, so the largest value is 99999 and std::stoi cannot overflow.
    // Signs, spaces, decimals and percentages give no value.
    if (v.empty() || v.size() > 5 || !std::all_of(v.begin(), v.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::stoi(v);
}

// An embedded frame: sized by its width and height attributes, drawn as a box by the view.
class FrameElement : public litehtml::html_tag {
public:
    explicit FrameElement(const std::shared_ptr<litehtml::document>& doc) : html_tag(doc) {}

    // Turns the attributes into CSS, so width="640" adds "width:640px;" to the element's style. An
    // attribute that is missing or not in whole pixels adds nothing, and the iframe rule of the
    // master style sheet (300 by 150) supplies that side.
    void parse_attributes() override {
        std::string style;
        if (auto w = pixels(get_attr("width"))) style += "width:" + std::to_string(*w) + "px;";
        if (auto h = pixels(get_attr("height"))) style += "height:" + std::to_string(*h) + "px;";
        if (!style.empty()) add_style(style, "");
        html_tag::parse_attributes();
    }
};

// One font as the layout asked for it. The underline is kept here because draw_text has to draw it
// itself; ascent and descent add up to height.
struct FontSpec {
    std::string font;
    double size;
    bool underline;
    int ascent, descent, height;
};

}  // namespace

// The container litehtml calls back into while it parses, measures, draws and handles clicks. It
// refers to the view without owning it, and scroll is filled in by the view's constructor before
// any page can load.
struct WebView::Impl final : litehtml::document_container {
    WebView& view;
    WebViewServices services;
    double width, height;
    std::shared_ptr<ScrollView> scroll;
    litehtml::context context;
    litehtml::document::ptr doc;
    std::vector<FontSpec> fonts;  // handle n is fonts[n - 1]
    // Weak because the elements belong to the document; drawFrames skips those that are gone.
    std::vector<std::weak_ptr<litehtml::element>> frames;
    struct DrawnFrame {
        std::string src;
        DisplayPtr box;
    };
    // Only the frames that got a box on the page, in drawing order. Their sources are what
    // request() announces after the layout.
    std::vector<DrawnFrame> drawnFrames;
    std::vector<WebViewListener> listeners;
    // Files passed to request(), including ones that could not be read. Like requested, this list
    // grows over the view's whole life; clearPage leaves both alone.
    std::vector<fs::path> loaded;
    std::vector<WebViewRequest> requested;
    std::vector<std::string> clicked;  // links tapped during one press, heard after it
    std::string title;
    fs::path pageFolder;
    std::set<std::string> warned;
    // Tells pending work that the page it was meant for is gone.
    std::shared_ptr<int> pageToken = std::make_shared<int>(0);

    Impl(WebView& v, const WebViewOptions& opt, WebViewServices s)
        : view(v), services(std::move(s)), width(opt.width), height(opt.height) {
        context.load_master_stylesheet(kMasterCss);
    }

    // Logs a line the first time its key is seen in this view, even across pages. Without a log
    // service the key is not marked as used.
    void logOnce(const std::string& key, const std::string& line) {
        if (services.log && warned.insert(key).second) services.log->log(line);
    }

    // ---- metrics ----

    double measureWidth(const std::string& text, const std::string& font, double size) {
        if (text.empty()) return 0;
        Text t(text, font, size);
        t.align = Text::Align::Left;
        if (services.measure) services.measure(t);
        if (t.measuredW > 0) return t.measuredW;
        // Without a measured width, each byte counts as 0.55 of the font size: "Hello" at size 16
        // gives 16 * 0.55 * 5 = 44.
        return size * 0.55 * static_cast<double>(text.size());
    }

    double measureHeight(const std::string& font, double size) {
        Text t("Hg", font, size);
        if (services.measure) services.measure(t);
        return t.measuredH > 0 ? t.measuredH : size * 1.2;
    }

    // Handles start at 1, so 0 and anything past the end give null. The pointer lasts only until
    // fonts next grows or is cleared.
    const FontSpec* fontOf(litehtml::uint_ptr h) const {
        return h >= 1 && h <= fonts.size() ? &fonts[h - 1] : nullptr;
    }

    // ---- document_container ----

    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        FontSpec f;
        // Only two faces are used: the family name and italics are ignored, and weights from 600
        // up, such as CSS bold at 700, take the bold one.
        f.font = weight >= 600 ? Alerts::kBoldFont : Alerts::kFont;
        f.size = std::max(size, 1);
        f.underline = (decoration & litehtml::font_decoration_underline) != 0;
        f.height = static_cast<int>(std::lround(measureHeight(f.font, f.size)));
        f.ascent = static_cast<int>(std::lround(f.height * 0.8));
        // Taken as the remainder so that rounding cannot make the two parts differ from the
        // height. At size 16 with no measurement, the height is 19 (from 19.2), the ascent 15 and
        // the descent 4.
        f.descent = f.height - f.ascent;
        if (fm) {
            fm->height = f.height;
            fm->ascent = f.ascent;
            fm->descent = f.descent;
            fm->x_height = static_cast<int>(std::lround(f.size * 0.55));
            // Asks the layout to pass spaces to draw_text for underlined fonts, so the line under
            // a link runs on between its words.
            fm->draw_spaces = f.underline;
        }
        fonts.push_back(f);
        // The size after the push is the new handle: the first font is handle 1 and sits at
        // fonts[0].
        return fonts.size();
    }

    // Nothing is released one by one; clearPage drops all the fonts together. This also lets it
    // empty the list before it destroys the document.
    void delete_font(litehtml::uint_ptr) override {}

    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr h) override {
        const FontSpec* f = fontOf(h);
        if (!f || !text) return 0;
        return static_cast<int>(std::lround(measureWidth(text, f->font, f->size)));
    }

    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr h, litehtml::web_color color,
                   const litehtml::position& pos) override {
        const FontSpec* f = fontOf(h);
        if (!f || !text) return;
        Group& content = scroll->content();
        std::string s = text;
        // A run of spaces needs no text object, but the underline below is still drawn for it.
        if (!std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; })) {
            auto t = std::make_shared<Text>(s, f->font, f->size);
            t->name = "webText";
            t->align = Text::Align::Left;
            t->anchorX = t->anchorY = 0;
            t->x = pos.x;
            t->y = pos.y;
            t->fill = colorOf(color);
            content.insert(t);
        }
        // The line sits two pixels below the baseline, which is ascent pixels under the top of the
        // text. Its thickness grows with the font but stays at least 1: size 28 gives 2.
        if (f->underline && pos.width > 0) {
            auto line = newRect(&content, pos.x, pos.y + f->ascent + 2, pos.width, std::max(1.0, f->size / 14),
                                colorOf(color));
            line->anchorX = line->anchorY = 0;
        }
    }

    // Uses 96 pixels to the inch, the same as the resolution reported in get_media_features: 12pt
    // becomes 16 pixels.
    int pt_to_px(int pt) const override { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        Group& content = scroll->content();
        const auto& p = marker.pos;
        // A marker narrower than 7 pixels still gets a radius of 3.5, so the dot can be larger
        // than the box the layout set aside.
        double r = std::max(3.5, std::min(p.width, p.height) / 2.0);
        switch (marker.marker_type) {
            case litehtml::list_style_type_circle: {
                auto c = newCircle(&content, p.x + p.width / 2.0, p.y + p.height / 2.0, r, Color{1, 1, 1, 0});
                c->stroke = colorOf(marker.color);
                c->strokeWidth = 1;
                break;
            }
            case litehtml::list_style_type_square: {
                auto sq = newRect(&content, p.x, p.y, p.width, p.height, colorOf(marker.color));
                sq->anchorX = sq->anchorY = 0;
                break;
            }
            case litehtml::list_style_type_none:
                break;
            // Every type without a case of its own is drawn as a filled dot.
            default:
                newCircle(&content, p.x + p.width / 2.0, p.y + p.height / 2.0, r, colorOf(marker.color));
                break;
        }
    }

    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) override {
        logOnce("image", std::string("web view: pictures are not shown (") + (src ? src : "") + ")");
    }
    // A size of zero keeps a picture from claiming room of its own, since none is drawn.
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& sz) override {
        sz.width = 0;
        sz.height = 0;
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        if (bg.color.alpha == 0) return;
        const auto& b = bg.border_box;
        if (b.width <= 0 || b.height <= 0) return;
        auto r = newRect(&scroll->content(), b.x, b.y, b.width, b.height, colorOf(bg.color), bg.border_radius.top_left_x);
        r->anchorX = r->anchorY = 0;
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& p, bool) override {
        auto visible = [](const litehtml::border& b) {
            return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
        };
        // Each side is a filled rectangle just inside the border box. For a box 50 high at y 0
        // with a bottom border of 2, the bottom strip starts at y 48.
        auto strip = [&](const litehtml::border& b, double x, double y, double w, double h) {
            if (!visible(b) || w <= 0 || h <= 0) return;
            auto r = newRect(&scroll->content(), x, y, w, h, colorOf(b.color));
            r->anchorX = r->anchorY = 0;
        };
        strip(borders.top, p.x, p.y, p.width, borders.top.width);
        strip(borders.bottom, p.x, p.y + p.height - borders.bottom.width, p.width, borders.bottom.width);
        strip(borders.left, p.x, p.y, borders.left.width, p.height);
        strip(borders.right, p.x + p.width - borders.right.width, p.y, borders.right.width, p.height);
    }

    void set_caption(const litehtml::tchar_t* caption) override { title = caption ? caption : ""; }
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}

    // Only collects the address. Acting on it here could load another page and destroy the
    // document while it is still handling the click.
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override {
        if (url && *url) clicked.emplace_back(url);
    }

    void set_cursor(const litehtml::tchar_t*) override {}

    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        bool start = true;
        for (char& c : text) {
            auto u = static_cast<unsigned char>(c);
            if (tt == litehtml::text_transform_uppercase) c = static_cast<char>(std::toupper(u));
            else if (tt == litehtml::text_transform_lowercase) c = static_cast<char>(std::tolower(u));
            else if (tt == litehtml::text_transform_capitalize && start) c = static_cast<char>(std::toupper(u));
            // A letter is capitalized at the start of the text or after white space, so "go now"
            // becomes "Go Now".
            start = std::isspace(u) != 0;
        }
    }

    // Fills text with the style sheet's content. On either failure text is left as it came and the
    // page is laid out without that sheet. The lookup needs pageFolder, so request() sets it
    // before the layout starts.
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring&) override {
        // Style sheets beside the page load; anything remote is not fetched.
        if (!schemeOf(url).empty() || url.empty()) {
            logOnce("css:" + url, "web view: style sheet not loaded (local pages only): " + url);
            return;
        }
        std::ifstream in(pageFolder / url, std::ios::binary);
        if (!in) {
            logOnce("css:" + url, "web view: style sheet not found: " + url);
            return;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }

    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

    void get_client_rect(litehtml::position& client) const override {
        client.x = 0;
        client.y = 0;
        client.width = static_cast<int>(width);
        client.height = static_cast<int>(height);
    }

    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>& d) override {
        // Null leaves the element to litehtml, which then makes its own kind for the tag.
        if (!tag || lower(tag) != "iframe") return nullptr;
        auto el = std::make_shared<FrameElement>(d);
        frames.push_back(el);
        return el;
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(width);
        media.height = media.device_height = static_cast<int>(height);
        media.color = 8;
        media.color_index = 256;
        media.monochrome = 0;
        media.resolution = 96;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "en";
        culture = "";
    }

    // ---- the view ----

    void clearPage() {
        // Replacing the token frees the old one, as other code holds it only weakly. That expiry
        // is what stops a pending frame delivery or an address still being announced for the old
        // page.
        pageToken = std::make_shared<int>(0);
        scroll->content().removeAll();
        drawnFrames.clear();
        frames.clear();
        fonts.clear();
        doc.reset();
        title.clear();
        scroll->setScrollSize(width, height);
        scroll->scrollTo(0, 0);
    }

    void showMessage(const std::string& message) {
        auto t = newText(&scroll->content(), message, Alerts::kFont, 18, 16, 16, Color::rgb(90, 90, 90));
        t->name = "webMessage";
        t->align = Text::Align::Left;
        t->anchorX = t->anchorY = 0;
        t->wrapWidth = std::max(0.0, width - 32);
    }

    // Expects a cleared page and a set pageFolder. Creating the document already calls back into
    // this object for fonts, style sheets, the title and frame elements.
    void layOut(const std::string& html) {
        doc = litehtml::document::createFromUTF8(html.c_str(), this, &context);
        if (!doc) {
            showMessage("This page could not be shown.");
            return;
        }
        doc->render(static_cast<int>(width));
        // At least the view's height, so taps below a short page still reach the layout: a page
        // 200 high in a view of 480 gives 480.
        double pageH = std::max(static_cast<double>(doc->height()), height);

        // Taps anywhere on the page go to the layout, which finds the link under them.
        auto hit = newRect(&scroll->content(), 0, 0, width, pageH, Color{1, 1, 1, 0});
        // Inserted before the page is drawn, so the frame boxes come after it in the group and can
        // take their own taps.
        hit->name = "webPage";
        hit->anchorX = hit->anchorY = 0;
        hit->alpha = 0;
        hit->isHitTestable = true;
        // The handler must not keep the view alive, so it holds a weak pointer and touches this
        // only once the lock succeeds.
        std::weak_ptr<DisplayObject> weakView = view.weak_from_this();
        hit->onTap([this, weakView](const TouchEvent& e) {
            auto keep = weakView.lock();  // a listener may take the view off the stage
            if (!keep) return false;
            pressAt(e.x, e.y);
            return true;
        });

        // Without a clip rectangle the whole page is drawn, including what lies below the visible
        // part. That is needed because scrolling does not draw again.
        doc->draw(0, 0, 0, nullptr);
        drawFrames();
        scroll->setScrollSize(width, pageH);
        scroll->scrollTo(0, 0);
    }

    // Must run after render, which gives the elements their placement. A frame with no area gets
    // no box and no entry in drawnFrames, so its address is not announced either.
    void drawFrames() {
        Group& content = scroll->content();
        for (auto& weak : frames) {
            auto el = weak.lock();
            if (!el) continue;
            litehtml::position p = el->get_placement();
            if (p.width <= 0 || p.height <= 0) continue;
            const char* src = el->get_attr("src", "");
            std::string address = src ? src : "";

            auto box = newRect(&content, p.x, p.y, p.width, p.height, Color::rgb(236, 236, 236));
            box->name = "webFrame";
            box->anchorX = box->anchorY = 0;
            box->stroke = Color::rgb(110, 110, 110);
            box->strokeWidth = 2;
            box->isHitTestable = true;
            std::weak_ptr<DisplayObject> weakView = view.weak_from_this();
            // The address is captured by value, since drawnFrames is emptied when another page
            // loads.
            box->onTap([this, weakView, address](const TouchEvent&) {
                auto keep = weakView.lock();
                if (!keep) return false;
                openOutside(address);
                return true;
            });
            // The padding comes off both sides: a frame 300 wide leaves 272 for the text. Very
            // narrow frames stop at 0 instead of going negative.
            double textW = std::max(0.0, p.width - 2 * kFramePadding);
            auto heading = newText(&content, "This part of the page opens outside the app. Tap to open it.",
                                   Alerts::kBoldFont, 18, p.x + kFramePadding, p.y + kFramePadding,
                                   Color::rgb(60, 60, 60));
            heading->name = "webFrameLabel";
            heading->align = Text::Align::Left;
            heading->anchorX = heading->anchorY = 0;
            heading->wrapWidth = textW;
            auto where = newText(&content, address, Alerts::kFont, 15, p.x + kFramePadding, p.y + kFramePadding + 48,
                                 Color::rgb(30, 90, 168));
            where->name = "webFrameAddress";
            where->align = Text::Align::Left;
            where->anchorX = where->anchorY = 0;
            where->wrapWidth = textW;
            drawnFrames.push_back({address, box});
        }
    }

    void openOutside(const std::string& address) {
        if (address.empty() || !services.platform) return;
        if (services.log) services.log->log("web view: opening outside the app: " + address);
        services.platform->openURL(address);
    }

    // Replays a tap as a press and a release at one point, which litehtml needs to report a link.
    // It wants the point both on the page and in the view: with the page scrolled down by 100, a
    // tap 50 below the view's top is y 150 and cy 50.
    void pressAt(double stageX, double stageY) {
        if (!doc) return;
        Point local = scroll->content().contentToLocal(stageX, stageY);
        Point client = view.contentToLocal(stageX, stageY);
        int x = static_cast<int>(std::lround(local.x)), y = static_cast<int>(std::lround(local.y));
        int cx = static_cast<int>(std::lround(client.x)), cy = static_cast<int>(std::lround(client.y));
        litehtml::position::vector redraw;
        clicked.clear();
        doc->on_lbutton_down(x, y, cx, cy, redraw);
        doc->on_lbutton_up(x, y, cx, cy, redraw);
        // The layout is left alone while it reports a click; the addresses are heard now.
        auto urls = std::move(clicked);
        clicked.clear();
        for (const auto& url : urls) about(url, "link");
    }

    // An address about to load: the listeners hear it, then a local page loads.
    void about(const std::string& url, const std::string& type) {
        WebViewRequest req{url, type};
        // Recorded before anyone is told, so requests() also holds remote addresses and jumps
        // within the page that load nothing.
        requested.push_back(req);
        auto token = std::weak_ptr<int>(pageToken);
        // Listeners run from a copy, because one that adds another listener could reallocate the
        // list during the loop.
        auto copy = listeners;
        for (auto& fn : copy) fn(req);
        if (token.expired()) return;  // a listener loaded another page
        // A bare fragment points into the current page, so nothing is loaded for it.
        if (url.empty() || url[0] == '#') return;
        std::string scheme = schemeOf(url);
        if (scheme.empty() || scheme == "file") {
            std::string path = scheme == "file" ? url.substr(5) : url;
            if (path.rfind("//", 0) == 0) path = path.substr(2);
            if (auto hash = path.find('#'); hash != std::string::npos) path.resize(hash);
            fs::path file = fs::path(path).is_absolute() ? fs::path(path) : pageFolder / path;
            view.request(file);
            return;
        }
        // With listeners present, a remote address is theirs to handle, so the log line appears
        // only when nobody was there to hear it.
        if (listeners.empty())
            logOnce("remote:" + url, "web view: shows local pages only; not loaded: " + url);
    }
};

// Impl only stores the reference to the view here, as the view is still being built. The scroll
// view is made afterwards, and every page operation depends on it.
WebView::WebView(const WebViewOptions& opt, WebViewServices services)
    : Container(opt.width, opt.height), impl_(std::make_unique<Impl>(*this, opt, std::move(services))) {
    x = opt.left;
    y = opt.top;
    anchorX = anchorY = 0;
    name = "webView";
    ScrollViewOptions so;
    so.width = opt.width;
    so.height = opt.height;
    so.horizontalScrollDisabled = true;
    so.backgroundColor = Color{1, 1, 1, 1};
    impl_->scroll = std::make_shared<ScrollView>(so);
    insert(impl_->scroll);
}

WebView::~WebView() {
    // The document goes before the container it calls back into.
    impl_->doc.reset();
}

// Returns false only when the file cannot be opened; the view then shows a message in place of the
// page. The old page is gone in either case.
bool WebView::request(const fs::path& file) {
    Impl& p = *impl_;
    p.clearPage();
    p.loaded.push_back(file);
    // Comes after clearPage and before layOut, which resolves style sheets against this folder.
    p.pageFolder = file.parent_path();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (p.services.log) p.services.log->log("web view: cannot read " + file.string());
        p.showMessage("This page could not be shown.");
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    p.layOut(ss.str());
    if (p.drawnFrames.empty()) return true;

    // The page's frames load after the page, as their own requests.
    std::vector<std::string> sources;
    for (auto& f : p.drawnFrames)
        if (!f.src.empty()) sources.push_back(f.src);
    // Taken after the layout, so it belongs to this page. The delivery may run much later, when
    // the view has been destroyed or shows something else.
    auto token = std::weak_ptr<int>(p.pageToken);
    std::weak_ptr<DisplayObject> weakView = weak_from_this();
    auto deliver = [this, token, weakView, sources] {
        auto keep = weakView.lock();
        if (!keep || token.expired()) return;
        for (const auto& src : sources) {
            // Checked before each source, because a listener, or a source that is itself a local
            // page, may have replaced the page; the remaining sources are then dropped.
            if (token.expired()) return;
            impl_->about(src, "other");
        }
    };
    // With a post service the frames are announced whenever it runs the work; without one, the
    // listeners hear them before request() returns.
    if (p.services.post) p.services.post(deliver);
    else deliver();
    return true;
}

void WebView::addUrlListener(WebViewListener fn) { impl_->listeners.push_back(std::move(fn)); }

void WebView::simulateUrlRequest(const std::string& url, const std::string& type) {
    // Keeps the view alive while listeners run, as one may drop the last other reference. The view
    // must therefore be owned by a shared_ptr, or this call throws std::bad_weak_ptr.
    auto keep = shared_from_this();
    impl_->about(url, type);
}

const std::vector<fs::path>& WebView::loadedFiles() const { return impl_->loaded; }
const std::vector<WebViewRequest>& WebView::requests() const { return impl_->requested; }
const std::string& WebView::title() const { return impl_->title; }

// Frames without a source appear as empty strings, although they are not announced as requests.
std::vector<std::string> WebView::frameAddresses() const {
    std::vector<std::string> out;
    for (auto& f : impl_->drawnFrames) out.push_back(f.src);
    return out;
}

// The document's own height, which may be less than the scroll height, as that is never below the
// view's. It is 0 before the first load and while a message stands in for the page.
double WebView::pageHeight() const { return impl_->doc ? impl_->doc->height() : 0; }

ScrollView& WebView::scrollView() { return *impl_->scroll; }

}  // namespace engine
