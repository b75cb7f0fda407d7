// The tool axis out of the material: on every face of a box, REVERSED ones included, the
// samples of every method point out of the solid; without the option the axis is the
// surface's own normal turned upwards, which points into the box on some of its faces.
#include "SamplePaths.h"

#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

namespace {

// How far along its axis a sample is moved before it is classified against the solid (mm).
constexpr double offset = 0.5;

} // namespace

TEST(OutwardNormals, EverySampleOfEveryBoxFacePointsOutOfTheSolid)
{
    const TopoDS_Solid box = BRepPrimAPI_MakeBox(gp_Pnt(-40, -30, 0), 80, 60, 25).Solid();
    BRepClass3d_SolidClassifier classifier(box);
    int reversedFaces = 0;
    int index = 0;
    for (TopExp_Explorer faces(box, TopAbs_FACE); faces.More(); faces.Next(), ++index) {
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        reversedFaces += reversed;
        for (const bool outward : {true, false})
            for (const int method : {0, 1, 2}) {
                FacePath sample(face, 4);
                sample.path.outwardNormals = outward;
                sample.discretise(method, false);
                const KorlanPath& path = sample.path;
                const std::size_t first = path.leadPoses();
                const std::size_t end =
                    first + std::size_t(path.edges.Length() * path.discretisation);
                bool pointsIn = false;
                for (std::size_t i = first; i < end; ++i) {
                    classifier.Perform(path.points[i].Translated(offset * gp_Vec(path.normals[i])),
                                       1e-7);
                    // The samples lie on the box's edges: an axis into the box runs along the
                    // neighbouring face, ON the solid.
                    const bool out = classifier.State() == TopAbs_OUT;
                    EXPECT_TRUE(out || !outward)
                        << "face " << index + 1 << ", method " << method << ", pose " << i + 1;
                    pointsIn = pointsIn || !out;
                }
                // The box's REVERSED faces are its three lowest, whose surfaces' normals point
                // up the axes: without the option the axis points into the box there only.
                if (!outward) {
                    EXPECT_EQ(pointsIn, reversed) << "face " << index + 1 << ", method " << method;
                }
            }
    }
    EXPECT_EQ(reversedFaces, 3);
}
