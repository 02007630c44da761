#pragma once

#include "bake/models/Raster.h"

namespace Bake::Models {

/// How much of the sun and of the sky a model hides from each point. Both are sampled from fixed directions, each with
/// a depth map of its own, which gives soft shadows and darkened corners without any grain.
class Daylight {
public:
    explicit Daylight(const Mesh& mesh);

    /// Towards the sun, which stands to the upper left of the picture.
    static Vector3 SunDirection();

    /// From 0 in full shadow to 1.
    float Sun(Vector3 position, Vector3 normal) const;
    /// From 0 in a closed corner to 1 in the open.
    float Sky(Vector3 position, Vector3 normal) const;

private:
    /// The model as seen from one direction.
    class DepthMap {
    public:
        DepthMap(const std::vector<Vector3>& corners, const Bounds& bounds, Vector3 towards, float texel, float spin);

        Vector3 Direction() const { return _projection.towards; }
        /// How far the model rises over a point in this direction; negative where nothing does.
        float Cover(Vector3 position) const;

    private:
        Projection _projection;
        int _width;
        int _height;
        std::vector<float> _nearness;
    };

    std::vector<DepthMap> _sun;
    std::vector<DepthMap> _sky;
};

} // namespace Bake::Models
