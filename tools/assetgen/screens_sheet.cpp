// The two stacked backdrops of Screens: frame 1 the title scene (a giant
// planet's edge at the top left, a coilship of dark metal spheres led by its
// blue head, stars), frame 2 the maker's logo splash on black.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/assetgen/display_letters.h"
#include "tools/assetgen/scene_drawing.h"
#include "tools/assetgen/settings.h"
#include "tools/assetgen/pixel_art.h"
#include "tools/assetgen/sheet_builders.h"

namespace assetgen {
namespace {

// Each frame is one 640 x 480 screen; the sheet stacks the two frames vertically.
constexpr int kWidth = 640, kHeight = 480;

Colour SettingColour(const Settings& s, const std::string& key) { return FromRgb(s.Colour(key)); }
// Words 1 to 3 of the setting give a direction, normalised here so the file may use any length.
Vec3 SettingVector(const Settings& s, const std::string& key) {
    return Normalised(Vec3{s.Number(key, 1), s.Number(key, 2), s.Number(key, 3)});
}

void DrawStarsAndHaze(Image& page, const Settings& s) {
    // Word 1 of "nebula" is the noise seed and word 2 the haze strength.
    const uint32_t hazeSeed = static_cast<uint32_t>(s.Integer("nebula", 1));
    const double haze = s.Number("nebula", 2);
    const Colour hazeColour = SettingColour(s, "nebulacolour");
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Dividing by 140 makes one noise cell span 140 pixels, so the haze changes slowly
            // across the page.
            const double n = FractalNoise(x / 140.0, y / 140.0, hazeSeed, 3);
            // Only noise above 0.45 shows, so most of the sky stays black and the haze comes in
            // patches; n 0.7 with strength 1 gives 0.25 * 2.2 = 0.55 of the haze colour.
            const double v = std::max(0.0, n - 0.45) * haze * 2.2;
            page.Set(x, y, ToRgb(hazeColour * v));
        }
    const uint32_t seed = static_cast<uint32_t>(s.Integer("stars", 1));
    const int count = s.Integer("stars", 2);
    for (int i = 0; i < count; ++i) {
        // Star i uses random indices 4i to 4i + 3 for x, y, brightness and tint, so changing the
        // count adds or removes stars without moving the others.
        const int x = static_cast<int>(Random01(4 * i, seed) * kWidth);
        const int y = static_cast<int>(Random01(4 * i + 1, seed) * kHeight);
        // The power of 2.5 pushes most stars toward dim: a draw of 0.5 gives about 0.18 * 230 +
        // 25, roughly 66, and only draws above about 0.9 pass 200.
        const double level = std::pow(Random01(4 * i + 2, seed), 2.5) * 230 + 25;
        const double hue = Random01(4 * i + 3, seed);
        // Draws below 0.15 give a warm tint, above 0.85 a cool one, and the rest white.
        const Colour tint = hue < 0.15 ? Colour{1.0, 0.85, 0.7} : hue > 0.85 ? Colour{0.75, 0.85, 1.0} : Colour{1, 1, 1};
        AddLight(page, x, y, tint * level);
        if (level > 200) {  // the brightest stars get a small cross of light
            for (int d : {-1, 1}) {
                AddLight(page, x + d, y, tint * (level * 0.35));
                AddLight(page, x, y + d, tint * (level * 0.35));
            }
        }
    }
}

void DrawPlanet(Image& page, const Settings& s) {
    // Centre and radius are in pixels; only page pixels are visited, so the centre may lie off the
    // page with just an edge of the disc showing.
    const double cx = s.Number("planet", 1), cy = s.Number("planet", 2), r = s.Number("planet", 3);
    const Vec3 light = SettingVector(s, "planetlight");
    std::vector<Colour> bands;
    // Each planetband line adds one colour, in file order, to the band cycle.
    for (const SourceLine* l : s.Lines("planetband")) bands.push_back(FromRgb(ParseColourWords(s.Path(), *l)));
    if (bands.size() < 2) Fail(s.Path(), 0, "a planet needs at least two band colours");
    const Colour glow = SettingColour(s, "atmosphere");
    const double glowWidth = s.Number("atmosphere", 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Offsets from the centre in units of the radius, measured at pixel centres; d <= 1 is
            // on the disc, and n below is the normal of a unit sphere facing the viewer.
            const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d <= 1) {
                const Vec3 n{dx, dy, std::sqrt(1 - d * d)};
                // Cloud bands follow the latitude of a slightly tilted axis, stirred by noise.
                const double latitude = std::asin(std::clamp(n.Y * 0.94 + n.X * 0.34, -1.0, 1.0));
                const double stir = FractalNoise(x / 60.0, y / 18.0, 77, 4) - 0.5;
                // The sine of 23 times the latitude, stirred by noise, is mapped to 0..bands - 1;
                // with 3 bands and a sine of 0.5, t = 0.75 * 2 = 1.5, a half-and-half blend of
                // bands 1 and 2.
                double t = (std::sin(latitude * 23 + stir * 3.2) + 1) / 2 * (bands.size() - 1);
                // The min keeps i + 1 inside the vector when t reaches bands - 1 exactly.
                const size_t i = std::min(bands.size() - 2, static_cast<size_t>(t));
                const Colour surface = Blend(bands[i], bands[i + 1], t - i);
                const double lit = std::max(0.0, Dot(n, light));
                // The rim term grows sharply toward the limb, as the cube of 1 - z, and only on
                // the side facing the light, adding atmosphere colour to the lit edge.
                const double rim = std::pow(1 - n.Z, 3) * std::max(0.0, Dot(Vec3{n.X, n.Y, 0}, light));
                // The 0.05 keeps the night side faintly visible.
                Colour c = surface * (0.05 + 0.95 * lit) + glow * (0.55 * rim);
                page.Set(x, y, ToRgb(c));
            } else {
                // beyond is the distance past the surface in pixels; the glow falls off as
                // exp(-beyond / width) and is skipped past four widths, where it is under 2%.
                const double beyond = (d - 1) * r;
                if (beyond > glowWidth * 4) continue;
                const Vec3 n = Normalised(Vec3{dx, dy, 0});
                // Adding 0.25 lets the glow wrap a little past the line between day and night.
                const double facing = std::max(0.0, Dot(n, light) + 0.25);
                AddLight(page, x, y, glow * (std::exp(-beyond / glowWidth) * facing * 0.9));
            }
        }
}

void DrawSphere(Image& page, double cx, double cy, double r, Colour base, Vec3 light, double shine) {
    // half lies between the light and the viewer along +z, for a Blinn-Phong highlight; the
    // exponent 40 keeps the spot small.
    const Vec3 half = Normalised(Vec3{light.X, light.Y, light.Z + 1});
    // Scans the bounding square with a one-pixel margin and skips pixels outside the unit disc.
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1) continue;
            const Vec3 n{dx, dy, std::sqrt(1 - d2)};
            const double diffuse = std::max(0.0, Dot(n, light));
            const double specular = std::pow(std::max(0.0, Dot(n, half)), 40) * shine;
            // A cool rim light from the lower right and a faint reflection of the planet above.
            const double rim = std::pow(1 - n.Z, 2.5) * std::max(0.0, 0.6 * n.X + 0.8 * n.Y);
            const double sky = std::max(0.0, -n.Y) * 0.25;
            Colour c = base * (0.12 + 0.9 * diffuse + sky) + Colour{255, 255, 255} * specular + Colour{90, 130, 200} * (0.5 * rim);
            page.Set(x, y, Visible(ToRgb(c)));
        }
}

struct Point {
    double X, Y;
};

// A dense polyline along a Catmull-Rom curve through the control points.
std::vector<Point> CurveThrough(const std::vector<Point>& ctrl) {
    std::vector<Point> dense;
    for (size_t i = 0; i + 1 < ctrl.size(); ++i) {
        // At the ends the end point stands in for the missing outer neighbour, so every segment
        // has four points and still runs from ctrl[i] to ctrl[i + 1].
        const Point p0 = ctrl[i == 0 ? 0 : i - 1], p1 = ctrl[i], p2 = ctrl[i + 1], p3 = ctrl[std::min(i + 2, ctrl.size() - 1)];
        // 200 samples per segment with t from 0 to 199/200; no segment reaches t 1, so the last
        // control point is appended after the loop.
        for (int k = 0; k < 200; ++k) {
            const double t = k / 200.0, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double c, double d) {
                // Uniform Catmull-Rom blend: at t 0 it gives b and at t 1 it would give c.
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            dense.push_back(Point{f(p0.X, p1.X, p2.X, p3.X), f(p0.Y, p1.Y, p2.Y, p3.Y)});
        }
    }
    dense.push_back(ctrl.back());
    return dense;
}

struct Ball {
    Point At;
    double Radius;
};

// Spheres from the head (the curve's last point) back along the curve, each a
// little smaller than the one before and close enough to touch it.
std::vector<Ball> ChainAlong(const std::vector<Point>& curve, double headRadius, double shrink, double minRadius,
                             double spacing) {
    std::vector<Ball> balls{Ball{curve.back(), headRadius}};
    double walked = 0, next = 0;
    double r = headRadius;
    // next is the arc length to walk before the next ball, the sum of this radius and the next one
    // times spacing; head 20, shrink 0.9, minimum 6 and spacing 0.8 put the second ball 0.8 * (20
    // + 18) = 30.4 pixels along the curve.
    next = (r + std::max(minRadius, r * shrink)) * spacing;
    // Walks the polyline backwards from the head, and each new centre snaps to the sample point
    // where the walked length reaches next.
    for (size_t i = curve.size() - 1; i > 0; --i) {
        walked += std::hypot(curve[i].X - curve[i - 1].X, curve[i].Y - curve[i - 1].Y);
        if (walked >= next) {
            // Radii shrink geometrically but never below minRadius, so a long curve ends in a tail
            // of equal balls.
            r = std::max(minRadius, r * shrink);
            balls.push_back(Ball{curve[i - 1], r});
            walked = 0;
            next = (r + std::max(minRadius, r * shrink)) * spacing;
        }
    }
    return balls;  // head first
}

void DrawChain(Image& page, const Settings& s) {
    const auto coords = s.Numbers("chainpath");
    // Coordinates come as X Y pairs, at least two points, since the curve needs a start and an
    // end.
    if (coords.size() < 4 || coords.size() % 2) Fail(s.Path(), s.Line("chainpath").Number, "chainpath X Y X Y ...");
    std::vector<Point> ctrl;
    for (size_t i = 0; i < coords.size(); i += 2) ctrl.push_back(Point{coords[i], coords[i + 1]});
    const Vec3 light = SettingVector(s, "metallight");
    const Colour metal = SettingColour(s, "metal"), head = SettingColour(s, "head");
    const Colour glow = SettingColour(s, "headglow");
    const double glowRadius = s.Number("headglow", 4);
    const auto balls = ChainAlong(CurveThrough(ctrl), s.Number("chainball", 1), s.Number("chainball", 2),
                                  s.Number("chainball", 3), s.Number("chainball", 4));
    const Ball& h = balls.front();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The glow is measured from the head's surface rather than its centre and fades
            // quadratically to zero at glowRadius; it is added before any sphere so the spheres
            // cover it.
            const double d = std::hypot(x + 0.5 - h.At.X, y + 0.5 - h.At.Y) - h.Radius;
            if (d > 0 && d < glowRadius) AddLight(page, x, y, glow * (0.55 * std::pow(1 - d / glowRadius, 2)));
        }
    // Drawn from the tail toward the head, so each larger ball covers the smaller one behind it
    // and the head, with full shine, ends up on top.
    for (size_t i = balls.size(); i-- > 0;)
        DrawSphere(page, balls[i].At.X, balls[i].At.Y, balls[i].Radius, i == 0 ? head : metal, light, i == 0 ? 1.0 : 0.75);
}

Image TitleScene(const Settings& s) {
    Image page(kWidth, kHeight);
    DrawStarsAndHaze(page, s);
    DrawPlanet(page, s);
    DrawChain(page, s);
    // Blacks out rows 0-39 and 440-479 after everything else is drawn, leaving the 400-row band
    // between them.
    for (int y = 0; y < kHeight; ++y)
        if (y < 40 || y >= 440)
            for (int x = 0; x < kWidth; ++x) page.Set(x, y, kBlack);
    return page;
}

void DrawEmblem(Image& page, const Settings& s) {
    const double cx = s.Number("emblem", 1), cy = s.Number("emblem", 2), r = s.Number("emblem", 3);
    const Colour body = SettingColour(s, "emblembody"), ring = SettingColour(s, "emblemring");
    const double rw = s.Number("emblemring", 4), rh = s.Number("emblemring", 5), tilt = s.Number("emblemring", 6);
    // The emblem's light direction is fixed here, not read from the settings.
    const Vec3 light = Normalised(Vec3{-0.5, -0.6, 0.62});
    // The ring is an ellipse band; its far half is drawn before the planet, its near half after.
    auto ringAt = [&](int x, int y, bool nearHalf) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        // u and v are the pixel offset turned by -tilt (radians) into the ellipse's own axes; e is
        // 1 on its outer edge, and the band keeps 0.8 <= e <= 1.
        const double u = dx * std::cos(tilt) + dy * std::sin(tilt);
        const double v = -dx * std::sin(tilt) + dy * std::cos(tilt);
        const double e = std::sqrt((u / rw) * (u / rw) + (v / rh) * (v / rh));
        // v > 0 counts as the near half, so the pass with nearHalf false and the one with true
        // each draw a band pixel once between them, around the sphere.
        if (e < 0.8 || e > 1.0 || (v > 0) != nearHalf) return;
        // The shade peaks at 1.0 in mid-band (e 0.9) and falls to 0.55 at both edges, giving the
        // ring a rounded look.
        const double shade = 0.55 + 0.45 * std::sin((e - 0.8) / 0.2 * std::numbers::pi);
        page.Set(x, y, Visible(ToRgb(ring * shade)));
    };
    // Only rows 120-359 are scanned, the same band that survives the black trim at the end of
    // Splash.
    for (int y = 120; y < 360; ++y)
        for (int x = 0; x < kWidth; ++x) ringAt(x, y, false);
    DrawSphere(page, cx, cy, r, body, light, 0.9);
    for (int y = 120; y < 360; ++y)
        for (int x = 0; x < kWidth; ++x) ringAt(x, y, true);
}

Image Splash(const Settings& s, const std::string& pictureDir) {
    Image page(kWidth, kHeight);
    DrawEmblem(page, s);
    // Word 3 of makerbox goes to PaintDisplayText, and words 1 and 2 give the paste position.
    const Image maker = PaintDisplayText(ReadLetterShapes(pictureDir + "/logo_letters.txt"), ReadLetterStyle(s, "maker."),
                                         s.Word("maker"), s.Integer("makerbox", 3));
    PasteOpaque(page, maker, s.Integer("makerbox", 1), s.Integer("makerbox", 2));
    // The tagline in font 1's glyphs, enlarged.
    const Image font = BuildFontStrips(pictureDir).front();
    const std::string tagline = s.Word("tagline");
    const int zoom = s.Integer("taglinebox", 3);
    for (size_t i = 0; i < tagline.size(); ++i) {
        // Cell k starts at x 11k in the strip, as in the previews; each glyph is enlarged by zoom
        // and placed on a 10 * zoom pitch.
        const int k = static_cast<unsigned char>(tagline[i]) - 32;
        for (int y = 0; y < 10 * zoom; ++y)
            for (int x = 0; x < 10 * zoom; ++x) {
                const Rgb c = font.At(11 * k + x / zoom, y / zoom);
                if (!c.IsBlack())
                    page.Set(s.Integer("taglinebox", 1) + static_cast<int>(i) * 10 * zoom + x, s.Integer("taglinebox", 2) + y, c);
            }
    }
    // Keeps only rows 120-359, blacking out whatever the emblem or text put outside them.
    for (int y = 0; y < kHeight; ++y)
        if (y < 120 || y >= 360)
            for (int x = 0; x < kWidth; ++x) page.Set(x, y, kBlack);
    return page;
}

}  // namespace

Image BuildScreens(const std::string& pictureDir) {
    // Both frames read their settings from scenes.txt in the picture directory.
    const Settings settings(pictureDir + "/scenes.txt");
    Image sheet(kWidth, 2 * kHeight);
    Paste(sheet, TitleScene(settings), 0, 0);
    // The splash fills the lower half, starting at y 480.
    Paste(sheet, Splash(settings, pictureDir), 0, kHeight);
    return sheet;
}

}  // namespace assetgen
