/*
 * Draws small scenes and checks the pixels and batches that come out, and how pictures, frame
 * sheets and text are loaded, shared and let go. Tests write their own pictures and sheets into
 * the stage's asset folder, show them by name, and take a Screenshot, which draws the scene once
 * and keeps the result. Positions in a Screenshot count from the lower left, while positions
 * within a picture count from its upper left. Failed loads are checked by the errors they leave in
 * the log.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include "Pixels.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/ProgressBar.h"

namespace engine {
namespace {

struct Render : testing::Test, Stage {
    // 20 x 20 pixels: red and green above, blue and clear below.
    Render() { writeSquares(*this, "flag.png", {{kRed, kGreen}, {kBlue, kClear}}); }

    // Its frames are squares at these distances from the left of the picture.
    void writeSheet(const std::string& name, const std::string& image,
                    const std::map<std::string, int>& squares) const {
        std::string entries;
        for (const auto& [frame, x] : squares) {
            entries += format(R"(<key>%s</key><dict><key>x</key><integer>%d</integer>
                <key>y</key><integer>0</integer><key>width</key><integer>10</integer>
                <key>height</key><integer>10</integer></dict>)",
                              frame.c_str(), x);
        }
        assets.write(name, "<plist><dict><key>image</key><string>" + image +
                               "</string><key>frames</key><dict>" + entries +
                               "</dict></dict></plist>");
    }
};

TEST_F(Render, ASpriteStandsUprightMirrorsAndTurnsClockwise) {
    Sprite* flag = scene().addAt(Sprite::fromFile("flag.png"), {100, 100});
    // Takes a new Screenshot at each call and samples the middle of each quarter of the flag,
    // which covers 90 to 110: upper left, upper right, lower left, lower right. The clear quarter
    // lets the black background through.
    const auto quarters = [] {
        const Screenshot shot;
        return std::array{shot.at(95, 105), shot.at(105, 105), shot.at(95, 95), shot.at(105, 95)};
    };
    EXPECT_EQ(quarters(), (std::array{kRed, kGreen, kBlue, colors::kBlack}));
    flag->setScaleX(-1);
    EXPECT_EQ(quarters(), (std::array{kGreen, kRed, colors::kBlack, kBlue}));
    // Flipping undoes the scale of -1, so the quarter turn starts from the upright flag: blue goes
    // from the lower left to the upper left, red to the upper right, green to the lower right.
    flag->setFlipped(true);
    flag->setRotation(90);
    EXPECT_EQ(quarters(), (std::array{kBlue, kRed, colors::kBlack, kGreen}));
}

TEST_F(Render, OpacityBlendsAnOpaquePictureButIsNotInherited) {
    writeSquares(*this, "red.png", {{kRed}});
    // Half clear blue over black gives a blue of 128. The first sprite covers it with pure red, so
    // the veil's alpha does not reach its children; the second, at 128, lets half of that blue
    // through, 128 * 127 / 255 = 64.
    Node* veil = scene().add(make<ColorLayer>(kBlue.withAlpha(128)));
    veil->addAt(Sprite::fromFile("red.png"), {5, 5});
    veil->addAt(Sprite::fromFile("red.png"), {25, 5})->setOpacity(128);
    const Screenshot shot;
    EXPECT_EQ(shot.at(5, 5), kRed);
    EXPECT_NEAR(shot.at(15, 5).b, 128, 2);
    EXPECT_NEAR(shot.at(25, 5).r, 128, 2);
    EXPECT_NEAR(shot.at(25, 5).b, 64, 2);
}

TEST_F(Render, NestedClipsIntersectInAStretchedView) {
    director().view()->setDesignSize({480, 270});
    Node* outer = scene().addAt(make<Node>(), {10, 10});
    Node* inner = outer->addAt(make<Node>(), {20, 20});
    // At two pixels to the unit, outer spans 10 to 50 and inner, placed inside it, 30 to 70. They
    // share 30 to 50, which is 40 x 40 pixels from pixel 60 on.
    for (Node* clip : {outer, inner}) {
        clip->setSize({40, 40});
        clip->setClipsChildren(true);
    }
    inner->addAt(make<ColorLayer>(kRed), {-100, -100});
    // Added after the clipped branch and outside both clips, so it shows only if the clips have
    // been lifted again.
    scene().addAt(make<ColorLayer>(kBlue), {200, 200});

    const Screenshot shot;
    EXPECT_EQ(shot.at(60, 60), kRed);
    EXPECT_EQ(std::ranges::count(shot.pixels, kRed), 40 * 40);
    EXPECT_EQ(shot.at(400, 400), kBlue);
    EXPECT_EQ(director().view()->toDesign({60, 480}), (Vec2{30, 30}));
}

TEST_F(Render, OneTextureIsOneBatchOfWhatCanBeSeen) {
    // The flag is 20 wide and centred on x, and the frame is 960 wide: at -11 it ends at -1 and at
    // 971 it starts at 961, so both are left out. The two at 0 and 500 give four vertices each,
    // and the one of opacity 0 gives none.
    for (const float x : {-11, 0, 500, 971}) scene().addAt(Sprite::fromFile("flag.png"), {x, 50});
    scene().addAt(Sprite::fromFile("flag.png"), {50, 50})->setOpacity(0);
    const Screenshot shot;
    ASSERT_EQ(shot.batches.size(), 1u);
    EXPECT_EQ(shot.batches[0].vertices.size(), 2u * 4);
}

TEST_F(Render, ClearPixelsTakeTheColourOfTheirNeighbours) {
    // A picture is uploaded in bands of rows; the dot visits both sides of a border between two.
    constexpr int kHeight = 100;
    // The border lies between rows 63 and 64. Rows 1 and 98 stay one off the edges, as the rows
    // above and below are read too.
    for (const int row : {1, 63, 64, 98}) {
        SCOPED_TRACE(row);
        std::array<Color, 4 * kHeight> pixels;
        pixels.fill(kClear);
        // The first pixel of its row; the other 399 are clear black.
        pixels[4 * row] = kBlue;
        const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 4, kHeight, 32, 16,
                                                               SDL_PIXELFORMAT_RGBA32));
        const TexturePtr texture = Texture::create(*image);
        const auto y = static_cast<float>(row);
        EXPECT_TRUE(texture->isOpaque({0, y, 1, 1}));
        EXPECT_FALSE(texture->isOpaque({0, y, 2, 1}) || texture->isOpaque({0, y, 1, 2}));

        // Drawn without blending, clear pixels show their colour.
        SDL_Renderer* renderer = director().view()->renderer();
        // The dot and its five neighbours in columns 0 and 1.
        const SDL_Rect around{0, row - 1, 2, 3}, corner{0, 0, 2, 3};
        SDL_SetTextureBlendMode(texture->handle(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture->handle(), &around, &corner);
        std::array<Color, 6> shown;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, shown.data(), 8);
        EXPECT_THAT(shown, testing::Each(kBlue));
    }
}

// Its pixels as drawn without blending, and which of them are opaque.
std::pair<std::vector<Color>, std::vector<bool>> pixelsOf(const Texture& texture) {
    const int width = static_cast<int>(texture.size().width);
    const int height = static_cast<int>(texture.size().height);
    SDL_Renderer* renderer = director().view()->renderer();
    // Drawn pixel for pixel in the frame's upper left corner, so the picture must not be larger
    // than the frame.
    const SDL_Rect corner{0, 0, width, height};
    SDL_SetTextureBlendMode(texture.handle(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture.handle(), nullptr, &corner);
    std::vector<Color> shown(width * height);
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, shown.data(),
                         width * sizeof(Color));
    std::vector<bool> opaque;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            opaque.push_back(
                texture.isOpaque({static_cast<float>(x), static_cast<float>(y), 1, 1}));
        }
    }
    return {shown, opaque};
}

TEST_F(Render, APictureFileReadBandByBandIsThePictureDecodedWhole) {
    // Of each kind of pixel that the game's files hold, and of heights about the borders between
    // bands, with clear, half clear and opaque pixels in every row.
    for (const Uint32 kind :
         {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8}) {
        for (const int height : {1, 64, 65, 130}) {
            SCOPED_TRACE(format("%s, %d rows", SDL_GetPixelFormatName(kind), height));
            const Surface image(SDL_CreateRGBSurfaceWithFormat(0, 7, height, 0, kind));
            if (image->format->palette) {
                std::array<SDL_Color, 256> colors;
                for (int i = 0; i < 256; ++i) {
                    // The products wrap round at 256; the alphas cycle through 0, 127 and 254.
                    colors[i] = {Uint8(i * 37), Uint8(i * 91), Uint8(i * 13), Uint8(i % 3 * 127)};
                }
                SDL_SetPaletteColors(image->format->palette, colors.data(), 0, 256);
            }
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < 7; ++x) {
                    // Runs from 0 to 10 and differs across the seven pixels of a row. Each row
                    // also differs from the one above, so a row dropped or read twice at a border
                    // between bands shows.
                    const int seed = (x * 7 + y * 13) % 11;
                    const SDL_Rect pixel{x, y, 1, 1};
                    // A surface with a palette is filled with the index itself, from 0 to 230, the
                    // others with a mapped colour.
                    SDL_FillRect(image.get(), &pixel,
                                 image->format->palette
                                     ? seed * 23
                                     : SDL_MapRGBA(image->format, seed * 23, 255 - seed * 20,
                                                   seed * 9, seed % 3 * 127));
                }
            }
            const auto file = assets.path() / "band.png";
            ASSERT_EQ(IMG_SavePNG(image.get(), file.c_str()), 0) << SDL_GetError();

            // Both textures come from the same file: one through the engine's own loading, the
            // other from the surface that SDL_image decodes in one go.
            const TexturePtr read = Texture::load(file);
            const Surface decoded(IMG_Load(file.c_str()));
            const TexturePtr whole = Texture::create(*decoded);
            ASSERT_TRUE(read && whole);
            EXPECT_EQ(pixelsOf(*read), pixelsOf(*whole));
            EXPECT_EQ(read->isOpaque(), whole->isOpaque());
        }
    }
}

// 2 x 2 pixels of two colours from a palette, one of them half clear, stored uncompressed: 106
// bytes when not interlaced.
std::string palettePng(bool interlaced) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp to, png_bytep data, std::size_t size) {
            static_cast<std::string*>(png_get_io_ptr(to))
                ->append(reinterpret_cast<char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, 2, 2, 8, PNG_COLOR_TYPE_PALETTE,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const std::array<png_color, 2> colors{{{255, 0, 0}, {0, 0, 255}}};
    // Index 0 is opaque red, index 1 half clear blue.
    const std::array<png_byte, 2> alphas{255, 128};
    png_set_PLTE(png, info, colors.data(), colors.size());
    png_set_tRNS(png, info, alphas.data(), alphas.size(), nullptr);
    // Storing without compression keeps the size predictable: signature 8, IHDR 25, PLTE 18, tRNS
    // 14, IDAT 29 and IEND 12 make 106.
    png_set_compression_level(png, 0);
    png_write_info(png, info);
    std::array<std::array<png_byte, 2>, 2> pixels{{{0, 1}, {1, 0}}};
    std::array<png_bytep, 2> rows{pixels[0].data(), pixels[1].data()};
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Through the cache, which logs why it cannot. A load that hangs ends the whole run rather than
// keep the tests after it waiting.
TexturePtr loadPromptly(const std::string& name) {
    std::promise<void> loaded;
    // Setting the promise after the load frees the watchdog, which the jthread joins on return. If
    // load() never returns, the process ends after two seconds by _Exit, which runs no destructors
    // that could wait for the stuck thread.
    const std::jthread watchdog([done = loaded.get_future()] {
        if (done.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
            std::fputs("Loading a picture hangs.\n", stderr);
            std::_Exit(EXIT_FAILURE);
        }
    });
    TexturePtr texture = textures().load(name);
    loaded.set_value();
    return texture;
}

TEST_F(Render, ADamagedPictureFileIsNoPictureAndTheLogSaysWhy) {
    const std::string palette = palettePng(false);
    std::string badHeader = palette;
    // Past the four letters of the type and the 13 bytes of the header; one flipped bit leaves the
    // header's fields as they were but no longer matching their checksum.
    badHeader[palette.find("IHDR") + 4 + 13] ^= 1;  // the first byte of its CRC
    // Its later rows are read only after the first band of them is uploaded.
    writeSquares(*this, "squares.png", std::vector(200, std::vector{kRed, kGreen, kBlue, kClear}));
    std::ifstream file(assets.path() / "squares.png", std::ios::binary);
    const std::string squares{std::istreambuf_iterator<char>(file), {}};

    // Cutting five bytes past the start of tRNS keeps its type and one of its two alphas.
    // squares.png has 2000 rows, so half of its bytes end among them.
    const struct {
        const char* damage;
        std::string whole, damaged, reason;
    } cases[] = {
        {"cut inside tRNS", palette, palette.substr(0, palette.find("tRNS") + 5),
         "the file ends early"},
        {"a bad IHDR CRC", palette, badHeader, "IHDR: CRC error"},
        {"cut amid the rows", squares, squares.substr(0, squares.size() / 2),
         "the file ends early"},
    };
    for (const auto& [damage, whole, damaged, reason] : cases) {
        SCOPED_TRACE(damage);
        assets.write("whole.png", whole);
        assets.write("damaged.png", damaged);
        // The whole file is loaded right after the damaged one, so a failure that left the loading
        // unfit for the next picture would show here.
        EXPECT_FALSE(loadPromptly("damaged.png"));
        EXPECT_EQ(log.takeErrors("cannot read damaged.png: " + reason), 1);
        EXPECT_TRUE(loadPromptly("whole.png"));
    }
}

TEST_F(Render, APictureThatCannotBeReadByRowsIsDecodedWhole) {
    // An interlaced PNG gives its rows in passes over the whole picture.
    assets.write("rows.png", palettePng(false));
    assets.write("passes.png", palettePng(true));
    const Surface decoded(IMG_Load((assets.path() / "rows.png").c_str()));
    // With 32 bits to a pixel the BMP can carry the half clear blue; pixelsOf would tell the
    // pictures apart if its alpha were lost.
    const Surface colors(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    SDL_SaveBMP(colors.get(), (assets.path() / "rows.bmp").c_str());
    const TexturePtr rows = loadPromptly("rows.png");
    for (const char* name : {"passes.png", "rows.bmp"}) {
        SCOPED_TRACE(name);
        const TexturePtr whole = loadPromptly(name);
        ASSERT_TRUE(whole);
        EXPECT_EQ(pixelsOf(*whole), pixelsOf(*rows));
    }
}

TEST_F(Render, ASpriteKeepsItsPictureAndTheTextureGoesWithItsLastUser) {
    writeSheet("a.plist", "flag.png", {{"green", 10}});
    frames().addSheet("a.plist");
    const std::weak_ptr texture = textures().load("flag.png");
    Sprite* sprite = scene().addAt(Sprite::fromFrame("green"), {5, 5});
    // With the frames gone the sprite alone holds the texture; the weak pointer watches it without
    // keeping it.
    frames().clear();
    EXPECT_EQ(Screenshot().at(5, 5), kGreen);

    sprite->removeFromParent();
    step();
    EXPECT_TRUE(texture.expired());
    // The file must be loaded again, as the earlier texture has expired.
    frames().addSheet("a.plist");
    EXPECT_TRUE(frames().get("green").texture);
}

TEST_F(Render, RemovingASheetLeavesTheFramesThatAnotherTookOver) {
    writeSheet("a.plist", "flag.png", {{"own", 0}, {"shared", 0}});
    writeSheet("b.plist", "flag.png", {{"shared", 10}});
    frames().addSheet("a.plist");
    frames().addSheet("b.plist");
    // b.plist was added later and took "shared" over with x = 10; "own" still belongs to a.plist
    // and goes with it.
    frames().removeSheet("a.plist");
    EXPECT_FALSE(frames().contains("own"));
    EXPECT_EQ(frames().get("shared").source.x, 10);
}

TEST_F(Render, EachBadPictureOrSheetIsNamedOnce) {
    assets.write("torn.png", "\x89PNG\r\n\x1a\n torn");
    assets.write("torn.plist", "<plist><dict>");
    assets.write("list.plist", "<plist><array/></plist>");
    writeSheet("orphan.plist", "gone.png", {{"a", 0}});
    // The flag is 20 wide: a frame of 10 fits at x = 10, but at 11 it ends at 21. The bad frame is
    // refused alone, and the good one in the same sheet stays.
    writeSheet("wide.plist", "flag.png", {{"inside", 10}, {"outside", 11}});
    for (const char* sheet : {"absent", "torn", "list", "orphan", "wide"}) {
        frames().addSheet(sheet + std::string(".plist"));
    }
    scene().add(Sprite::fromFile("torn.png"));
    scene().add(Sprite::fromFrame("unheard"));
    scene().add(GlyphLabel::create({"digits.png", {10, 10}}, "12"));

    EXPECT_TRUE(Screenshot().batches.empty());
    EXPECT_TRUE(frames().contains("inside"));
    // The first five names come from the sheets, where orphan.plist is blamed on its missing
    // picture, the last three from the nodes.
    for (const char* name : {"absent.plist", "torn.plist", "list.plist", "gone.png", "outside",
                             "torn.png", "unheard", "digits.png"}) {
        EXPECT_EQ(log.takeErrors(name), 1) << name;
    }
}

TEST_F(Render, AProgressBarCutsItsPictureWithoutSqueezingIt) {
    auto* bar = scene().addAt(make<ProgressBar>(), {}, anchors::kBottomLeft);
    bar->showFile("flag.png");
    bar->setPercentage(75);
    const Screenshot shot;
    // 75 percent of 20 is 15 pixels: all 10 columns of red and 5 of green. Squeezed into 15, red
    // would have only 7.5.
    EXPECT_EQ(std::ranges::count(shot.pixels, kRed), 100);
    EXPECT_EQ(std::ranges::count(shot.pixels, kGreen), 50);
}

TEST_F(Render, ASlicedSpriteKeepsItsCornersAndStretchesTheRest) {
    writeSquares(*this, "board.png",
                 {{kRed, kGreen, kBlue}, {kGreen, kBlue, kRed}, {kBlue, kRed, kGreen}});
    auto* board = scene().addAt(Sprite::fromFile("board.png"), {}, anchors::kBottomLeft);
    board->setSlices({10, 10, 10, 10});
    // The corners stay 10 x 10, which leaves 80 x 30 for the middle: blue has two corners and the
    // middle.
    board->setSize({100, 50});
    const Screenshot shot;
    // Corners, then the middles of the edges and of the whole.
    EXPECT_EQ((std::array{shot.at(1, 48), shot.at(98, 48), shot.at(1, 1), shot.at(98, 1)}),
              (std::array{kRed, kBlue, kBlue, kGreen}));
    EXPECT_EQ((std::array{shot.at(50, 48), shot.at(1, 25), shot.at(98, 25), shot.at(50, 1)}),
              (std::array{kGreen, kGreen, kRed, kRed}));
    EXPECT_EQ(std::ranges::count(shot.pixels, kBlue), 100 + 100 + 80 * 30);
}

TEST_F(Render, GlyphsComeFromTheirCellsAndUnknownOnesLeaveGaps) {
    writeSquares(*this, "digits.png", {{kRed, kGreen, kBlue}});
    // The cells hold 0, 1 and 2 from the left, so "2-30" gives blue, two gaps for the dash and the
    // 3, and red. Gaps count towards the width of 40.
    const Node* label =
        scene().addAt(GlyphLabel::create({"digits.png", {10, 10}}, "2-30"), {20, 5});
    const Screenshot shot;
    EXPECT_EQ(label->size(), (Size{40, 10}));
    EXPECT_EQ((std::array{shot.at(5, 5), shot.at(15, 5), shot.at(25, 5), shot.at(35, 5)}),
              (std::array{kBlue, colors::kBlack, colors::kBlack, kRed}));
}

TEST_F(Render, TextShowsChineseWhateverFamilyIsAskedFor) {
    auto* label = scene().addAt(TextLabel::create("猎", 40, "No Such Family"), {100, 100});
    EXPECT_NEAR(label->width(), 40, 2);
    const Screenshot first;
    label->setText("龙");
    EXPECT_FALSE(Screenshot().pixels == first.pixels) << "both are the box for a missing glyph";
    label->setText("");
    EXPECT_EQ(label->size(), Size{});
}

TEST_F(Render, TextWearsItsOutlineOverItsShadowAndWidensByItsStretch) {
    const TextStyle plain;
    const TextStyle styled{.family = "",
                           .top = kGreen,
                           .bottom = kGreen,
                           .outline = 3,
                           .ink = kRed,
                           .shadow = {4, 4},
                           .shade = kBlue,
                           .stretch = 1.5f};
    auto* label = scene().addAt(TextLabel::create("猎", 40, plain), {100, 100});
    const Size bare = label->size();
    label->setStyle(styled);
    // The outline adds 3 on both sides and the shadow its offset of 4, all stretched by 1.5; a
    // bare width of 40 would give 75. The height is not stretched.
    EXPECT_NEAR(label->width(), (bare.width + 6 + 4) * 1.5f, 2);
    EXPECT_NEAR(label->height(), bare.height + 6 + 4, 1);

    // Where each colour lies on average, and how much of it there is.
    const Screenshot shot;
    // Counts exact matches, so pixels blended at the edges stay out.
    const auto centreOf = [&](Color color) {
        Vec2 sum;
        int count = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (shot.at(x, y) == color) sum = sum + Vec2{float(x), float(y)}, ++count;
            }
        }
        EXPECT_GT(count, 20) << "too little of it to see";
        return sum * (1.0f / std::max(count, 1));
    };
    // The ink surrounds the face, so both have about the same centre. The shadow falls to the
    // right and down, where y is smaller.
    const Vec2 face = centreOf(kGreen), ink = centreOf(kRed), shadow = centreOf(kBlue);
    EXPECT_NEAR(face.x, ink.x, 2);
    EXPECT_NEAR(face.y, ink.y, 2);
    EXPECT_GT(shadow.x, ink.x + 2);
    EXPECT_LT(shadow.y, ink.y - 2);
}

TEST_F(Render, TextIsRasterisedForTheWindowsPixelsAndLandsOnThem) {
    director().view()->setDesignSize({640, 360});
    // At 1.5 pixels to the unit this is pixel 150.45, between two pixels.
    auto* label = scene().addAt(TextLabel::create("第1天", 20), {100.3f, 100.3f});
    // A copy, as the Screenshot ends with this statement.
    const Canvas::Batch batch = Screenshot().batches.at(0);
    int width = 0;
    SDL_QueryTexture(batch.texture, nullptr, nullptr, &width, nullptr);
    // The drawn width in pixels equals the texture's own, so the text is not scaled on its way to
    // the window.
    EXPECT_EQ(batch.vertices[1].position.x - batch.vertices[0].position.x, width);
    EXPECT_FLOAT_EQ(label->width() * 1.5f, width);

    label->setText("第1天");
    EXPECT_EQ(Screenshot().batches.at(0).texture, batch.texture);
}

}  // namespace
}  // namespace engine
