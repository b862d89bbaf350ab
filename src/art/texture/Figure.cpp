/*
 * Paints figures into an image by working out, for each pixel, how far it lies from the outline
 * and turning that distance into coverage. Figures are applied in list order, so later ones cover
 * or erase what earlier ones left. Coordinates run from -1 to 1 across both axes whatever the
 * image's size, so a figure stretches with an image that isn't square.
 */
#include "art/texture/Figure.h"

#include "engine/reflection/Describe.h"

namespace Art {

using namespace Engine;

namespace {

Vector2 Turned(Vector2 point, float degrees) {
    const float sine = Math::Sin(degrees);
    const float cosine = Math::Cos(degrees);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

// Distances are negative inside.

float DistanceToBox(Vector2 point, Vector2 size) {
    const Vector2 beyond = Vector2{std::abs(point.x), std::abs(point.y)} - size / 2.0f;
    // The first term counts only outside the box and the second only inside. For a box of 2 by 1,
    // the point (2, 0) gives 1 and (0.5, 0) gives -0.5.
    return Vector2::Max(beyond, Vector2::Zero).Length() + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

float DistanceToPolygon(Vector2 point, const List<Vector2>& corners) {
    float nearest = Math::Infinity;
    bool inside = false;
    // Starting from the last corner closes the outline. The list must not be empty.
    Vector2 from = corners.back();
    for (const Vector2 to : corners) {
        const Vector2 edge = to - from;
        const float along = Math::InverseLerp(0.0f, edge.LengthSquared(), Vector2::Dot(point - from, edge));
        nearest = std::min(nearest, Vector2::Distance(point, from + edge * along));
        // Counts the edges crossed by a ray towards greater x; an odd number means inside.
        // Comparing the ends this way counts a shared corner once and skips level edges, which
        // would divide by zero.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y) {
            inside = !inside;
        }
        from = to;
    }
    return inside ? -nearest : nearest;
}

float DistanceTo(const Figure& figure, Vector2 point) {
    // A figure without a shape keeps this value, so it lies inside everywhere and covers the whole
    // image, unless it has a stroke.
    float distance = -Math::Infinity;
    if (figure.Circle) {
        distance = point.Length() - *figure.Circle;
    } else if (figure.Box) {
        distance = DistanceToBox(point, *figure.Box);
    } else if (!figure.Polygon.empty()) {
        distance = DistanceToPolygon(point, figure.Polygon);
    }
    // Round moves the outline outwards, and the stroke is then centred on the result. A circle of
    // 0.5 with a Round of 0.1 and a Stroke of 0.2 becomes a ring from 0.5 to 0.7.
    distance -= figure.Round;
    return figure.Stroke > 0.0f ? std::abs(distance) - figure.Stroke / 2.0f : distance;
}

float CoverageAt(const Figure& figure, Vector2 point, float pixelSize) {
    float distance = Math::Infinity;
    for (int copy = 0; copy < figure.Repeat; ++copy) {
        const auto steps = static_cast<float>(copy);
        // The point is moved back into the shape's own frame, undoing the copy's step and spin
        // first and then At and Turn. The smallest distance over the copies joins them into one
        // shape, so overlaps aren't painted twice.
        const Vector2 unrepeated = Turned(point - figure.Step * steps, -figure.Spin * steps);
        distance = std::min(distance, DistanceTo(figure, Turned(unrepeated - figure.At, -figure.Turn)));
    }
    // Coverage is half on a sharp outline and reaches 0 half a pixel outside it. Soft widens the
    // ramp inwards only, so a soft figure doesn't grow.
    const float edge = Math::SmoothStep(0.0f, 1.0f, (pixelSize / 2.0f - distance) / (pixelSize + figure.Soft));
    return edge * (1.0f - figure.Mottle * Math::Noise(point.x * figure.MottleScale, point.y * figure.MottleScale));
}

/// Clear pixels take the upper colour, so that filtering gives an outline no dark fringe.
Color Over(Color upper, Color lower) {
    const float alpha = upper.a + lower.a * (1.0f - upper.a);
    // Two layers of alpha 0.5 give 0.75, of which the upper colour makes up two thirds.
    return Color::Lerp(lower, upper, alpha > 0.0f ? upper.a / alpha : 1.0f).WithAlpha(alpha);
}

void PaintFigure(Image& image, const Figure& figure, Color bottom, Color top) {
    const Vector2 pixel{2.0f / static_cast<float>(image.Width()), 2.0f / static_cast<float>(image.Height())};
    for (int row = 0; row < image.Height(); ++row) {
        const float y = (static_cast<float>(row) + 0.5f) * pixel.y - 1.0f;
        // The gradient spans the height of the image, not that of the figure.
        const Color color = Color::Lerp(bottom, top, (y + 1.0f) / 2.0f);
        for (int column = 0; column < image.Width(); ++column) {
            const float x = (static_cast<float>(column) + 0.5f) * pixel.x - 1.0f;
            const float alpha = color.a * CoverageAt(figure, {x, y}, std::min(pixel.x, pixel.y));
            const Color below = image.At(column, row).Unpacked();
            image.At(column, row) =
                figure.Erases ? below.WithAlpha(below.a * (1.0f - alpha)) : Over(color.WithAlpha(alpha), below);
        }
    }
}

}  // namespace

void Figure::Describe(TypeBuilder<Figure>& type) {
    type.Field("Circle", &Figure::Circle);
    type.Field("Box", &Figure::Box);
    type.Field("Polygon", &Figure::Polygon);
    type.Field("Round", &Figure::Round);
    type.Field("Stroke", &Figure::Stroke);
    type.Field("Soft", &Figure::Soft);
    type.Field("Color", &Figure::Color);
    type.Field("TopColor", &Figure::TopColor);
    type.Field("Mottle", &Figure::Mottle);
    type.Field("MottleScale", &Figure::MottleScale);
    type.Field("Erases", &Figure::Erases);
    type.Field("At", &Figure::At);
    type.Field("Turn", &Figure::Turn);
    type.Field("Repeat", &Figure::Repeat);
    type.Field("Step", &Figure::Step);
    type.Field("Spin", &Figure::Spin);
}

Image PaintFigures(const List<Figure>& figures, const Paints& paints, int width, int height) {
    Image image(width, height);
    for (const Figure& figure : figures) {
        const std::optional<Paint> bottom = paints.Find(figure.Color);
        const std::optional<Paint> top = figure.TopColor.empty() ? bottom : paints.Find(figure.TopColor);
        // A figure is left out if either of its colours isn't among the paints. Without a TopColor
        // it has a single colour.
        if (bottom && top) {
            PaintFigure(image, figure, bottom->Color, top->Color);
        }
    }
    return image;
}

}  // namespace Art
