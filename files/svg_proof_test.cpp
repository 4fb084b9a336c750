// The page proof: where its dots lie at the embosser's dot pitch and at braille text spacing,
// and a drawn circle measured on it.
#include "files/svg_proof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "draw/dot_path.h"

namespace tg {
namespace {

struct proof_dot {
    double x;
    double y;
};

// The centres of the proof's circles, in the order written.
std::vector<proof_dot> dots_of(const std::string& svg) {
    std::vector<proof_dot> dots;
    for (std::size_t at = svg.find("<circle "); at != std::string::npos;
         at = svg.find("<circle ", at + 1)) {
        proof_dot dot{};
        EXPECT_EQ(std::sscanf(svg.c_str() + at, "<circle cx=\"%lf\" cy=\"%lf\"", &dot.x, &dot.y),
                  2);
        dots.push_back(dot);
    }
    return dots;
}

tavrel blank_image(uint8_t width, uint8_t height) {
    tavrel image;
    image.width = width;
    image.height = height;
    return image;
}

TEST(SvgProof, DotsLieOnTheGraphicsGridAtTheDotPitch) {
    // Dot 1 of cell 1, line 1; dots 5 and 6 of cell 2, line 2, on a page of 4 x 6 dots.
    tavrel image = blank_image(4, 6);
    set_dot(image, 0, 0, 1);
    set_dot(image, 3, 4, 1);
    set_dot(image, 3, 5, 1);
    EXPECT_EQ(svg_proof(image, 250),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10.00mm\" height=\"15.00mm\" "
              "viewBox=\"0 0 10.00 15.00\">\n"
              "<rect width=\"10.00\" height=\"15.00\" fill=\"white\"/>\n"
              "<circle cx=\"0.75\" cy=\"0.75\" r=\"0.75\"/>\n"
              "<circle cx=\"8.25\" cy=\"10.75\" r=\"0.75\"/>\n"
              "<circle cx=\"8.25\" cy=\"13.25\" r=\"0.75\"/>\n"
              "</svg>\n");
    EXPECT_EQ(svg_proof(image, 0),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12.40mm\" height=\"20.32mm\" "
              "viewBox=\"0 0 12.40 20.32\">\n"
              "<rect width=\"12.40\" height=\"20.32\" fill=\"white\"/>\n"
              "<circle cx=\"0.75\" cy=\"0.75\" r=\"0.75\"/>\n"
              "<circle cx=\"9.29\" cy=\"13.25\" r=\"0.75\"/>\n"
              "<circle cx=\"9.29\" cy=\"15.59\" r=\"0.75\"/>\n"
              "</svg>\n");
    // A close pitch draws the dots smaller: 0.6 of 1 mm across.
    const std::string close = svg_proof(image, 100);
    EXPECT_NE(close.find("<circle cx=\"3.30\" cy=\"5.30\" r=\"0.30\"/>\n"), std::string::npos);
}

TEST(SvgProof, ACircleIsRoundAtTheDotPitchAndTallerAtTextSpacing) {
    // A circle of radius 20 round dot (60, 60) of the default 126-dot page.
    tavrel image = blank_image(126, 126);
    for (const dot_point& dot : oval_path({60, 60}, 20, 20)) {
        set_dot(image, static_cast<int16_t>(dot.x), static_cast<int16_t>(dot.y), 1);
    }
    const auto extent = [](const std::vector<proof_dot>& dots, double proof_dot::*axis) {
        const auto [least, most] = std::minmax_element(
            dots.begin(), dots.end(),
            [axis](const proof_dot& a, const proof_dot& b) { return a.*axis < b.*axis; });
        return (*most).*axis - (*least).*axis;
    };
    const std::vector<proof_dot> even = dots_of(svg_proof(image, 250));
    // 40 dots from side to side, 2.5 mm each, both ways.
    EXPECT_DOUBLE_EQ(extent(even, &proof_dot::x), 100.0);
    EXPECT_DOUBLE_EQ(extent(even, &proof_dot::y), 100.0);
    EXPECT_NE(svg_proof(image, 250).find("width=\"315.00mm\" height=\"315.00mm\""),
              std::string::npos);
    // At text spacing, columns 40 to 80 span 20 cells of 6.2 mm; rows 40 to 80 span 13 lines of
    // 10.16 mm and a row, 2.34 mm, more: the circle comes out taller than wide.
    const std::vector<proof_dot> text = dots_of(svg_proof(image, 0));
    EXPECT_NEAR(extent(text, &proof_dot::x), 124.0, 0.001);
    EXPECT_NEAR(extent(text, &proof_dot::y), 134.42, 0.001);
}

}  // namespace
}  // namespace tg
