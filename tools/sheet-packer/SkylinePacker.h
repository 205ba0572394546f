#pragma once
// Bottom-left skyline packing of rectangles into one bin of fixed size. Good enough for sheets
// of a few hundred frames and, unlike free-rectangle packers, simple to reason about.
#include <cstddef>
#include <vector>

class SkylinePacker {
  public:
    SkylinePacker(int width, int height);

    // Finds a place for a w x h rectangle; false when it does not fit.
    bool insert(int w, int h, int& outX, int& outY);

  private:
    struct Segment {
        int x;
        int y;
        int width;
    };
    // The lowest top at which a rectangle of width w fits when its left edge sits on segment i.
    bool fitAt(std::size_t index, int w, int h, int& outY) const;
    void place(std::size_t index, int x, int y, int w, int h);

    int width_;
    int height_;
    std::vector<Segment> skyline_;
};
