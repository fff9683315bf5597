#pragma once
// Shapes as triangles for the painter: outlines of (rounded) rectangles and ellipses, ear
// clipping for any simple polygon, and stroke bands along an outline. Pure math, no SDL.
#include "display/Display.h"

#include <vector>

namespace engine::geometry {

using Outline = std::vector<Point>;

// Clockwise outline (y down) of the box [x0, x1] × [y0, y1] with corners rounded by radius
// (clamped to half the shorter side), each corner made of cornerSegments pieces.
Outline roundedRect(double x0, double y0, double x1, double y1, double radius, int cornerSegments);
Outline ellipse(double cx, double cy, double rx, double ry, int segments);

// Pieces a circle of this many pixels of radius needs to look round (error under a quarter pixel).
int circleSegments(double radiusPixels);

// The outline without repeated points (and without a closing copy of the first point).
Outline withoutDuplicates(const Outline& pts, bool closed);

// Triangle indices into poly, three per triangle. Handles concave simple polygons of either
// winding; a self-crossing outline still gives triangles, just not a meaningful fill.
std::vector<int> triangulate(const Outline& poly);

// A band of the given width centred on the outline, as triangles (three points each), with
// mitred joins (limited so sharp corners do not spike).
std::vector<Point> strokeBand(const Outline& pts, bool closed, double width);

}  // namespace engine::geometry
