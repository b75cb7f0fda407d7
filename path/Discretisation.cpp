// Turning the path's edges into tool poses: chaining, sampling, approach and retract.
#include "KorlanPath.h"

#include "DiscretisationError.h"
#include "MachineSettings.h"
#include "ParallelBlocks.h"
#include "RelativeRotation.h"
#include "RunPoll.h"

#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <optional>
#include <string>

namespace {

std::string numbered(const char* what, int index)
{
    return std::string(what) + " " + std::to_string(index);
}

// How a sample's tool axis is taken from the surface's own normal (the cross product of its
// derivatives), which knows nothing of the face's orientation.
enum class AxisRule {
    Upward,         // turned into the upper half space, whichever side the material is on
    AsSurface,      // the surface's normal: out of the material on a face stored FORWARD
    SurfaceReversed // the surface's normal reversed: out of the material on a REVERSED face
};

AxisRule axisRule(bool outwardNormals, const TopoDS_Face& face)
{
    if (!outwardNormals)
        return AxisRule::Upward;
    return face.Orientation() == TopAbs_REVERSED ? AxisRule::SurfaceReversed : AxisRule::AsSurface;
}

// The point of an edge at curve parameter U and the tool axis there by `rule`; `edge` is the
// edge's 0-based place on the path, for the message.
void sampleAt(const BRepAdaptor_Curve& curve, const BRepAdaptor_Curve2d& pcurve,
              BRepLProp_SLProps& surfaceProperties, AxisRule rule, int edge, double U, gp_Pnt& P,
              gp_Dir& N)
{
    P = curve.Value(U);
    const gp_Pnt2d uv = pcurve.Value(U);
    surfaceProperties.SetParameters(uv.X(), uv.Y());
    if (!surfaceProperties.IsNormalDefined())
        throw DiscretisationError(numbered("The face normal is undefined on edge", edge + 1));
    N = surfaceProperties.Normal();
    if (rule == AxisRule::SurfaceReversed || (rule == AxisRule::Upward && N.Z() < 0.0))
        N.Reverse();
}

// Samples in one block of the path: a block takes a fraction of a millisecond, so cancelling
// answers at once and starting it costs nothing next to it.
constexpr std::size_t samplesPerBlock = 4096;

// A run of consecutive samples of one edge, and where its poses go. A block of the path holds
// one or more: a long edge is cut at the blocks' bounds, short ones share a block.
struct SamplePiece
{
    int edge;
    int samples;
    double firstParameter;
    std::size_t firstPose;
};

// One block's own view of the face and its edge: the kernel's adaptors keep evaluation
// caches, which two threads may not share.
struct EdgeSampler
{
    EdgeSampler(const TopoDS_Edge& edge, const TopoDS_Face& face)
        : curve(edge)
        , pcurve(edge, face)
        , surfaceProperties(BRepAdaptor_Surface(face, true), 1, 1e-10)
    {}
    BRepAdaptor_Curve curve;
    BRepAdaptor_Curve2d pcurve;
    BRepLProp_SLProps surfaceProperties;
};

} // namespace

void KorlanPath::discretise()
{
    if (edges.IsEmpty()) {
        qDebug() << "empty path";
        return;
    }
    if (discretisation < 1)
        throw DiscretisationError("The discretisation must be at least 1, not "
                                  + std::to_string(discretisation));
    const bool fresh = points.empty();
    // Reserved once: a long path would otherwise pass through twice its size while it grows.
    const std::size_t count = points.size() + std::size_t(poseCount());
    running = true;
    if (progress)
        progress->begin(int(std::min<std::size_t>(count, INT_MAX)));
    RunPoll poll(progress, running);
    samplingPoll = &poll;
    try {
        points.reserve(count);
        normals.reserve(count);
        if (method == SolverMethod::ResolvedMotionRate)
            orientations.reserve(count);
        setUpAdaptors();
        const std::vector<int> edgeDirection = chainEdges();
        const bool descends = method == SolverMethod::ResolvedMotionRateCriteria;
        if (!descends) {
            gp_Pnt P0;
            gp_Dir N0;
            pointAndNormalAt(0, startParameter(0, edgeDirection[0]), P0, N0);
            addTransition(firstPoint, firstNormal, P0, N0);
        }
        sampleEdges(edgeDirection);
        if (descends)
            addDescent();
        else
            addTransition(gp_Pnt(points.back()), gp_Dir(normals.back()), lastPoint, lastNormal);
        // Poses appended to those of another method's sampling fit neither method.
        sampledFor = fresh || sampledFor == method ? std::optional(method) : std::nullopt;
        samplingPoll = nullptr;
    } catch (const DiscretisationError&) {
        samplingPoll = nullptr;
        clearResults();
        throw;
    } catch (const Standard_Failure& failure) {
        samplingPoll = nullptr;
        clearResults();
        throw DiscretisationError(std::string("The geometry kernel failed: ")
                                  + failure.GetMessageString());
    } catch (const std::bad_alloc&) {
        samplingPoll = nullptr;
        clearResults();
        throw DiscretisationError("There is not enough memory for " + std::to_string(count)
                                  + " poses");
    }
}

long long KorlanPath::poseCount() const
{
    const long long e = edges.Length(), d = discretisation;
    if (e == 0 || d < 1)
        return 0;
    return e * d + (method == SolverMethod::ResolvedMotionRateCriteria ? 5 : 2 * (d + 1));
}

std::size_t KorlanPath::leadPoses() const
{
    return method == SolverMethod::ResolvedMotionRateCriteria ? 5 : std::size_t(discretisation) + 1;
}

void KorlanPath::sampled()
{
    if (samplingPoll && !samplingPoll->showing(int(points.size())))
        throw SamplingCancelled();
}

void KorlanPath::setUpAdaptors()
{
    const int n = edges.Length();
    surface.Initialize(face, true);
    surfaceProperties.emplace(surface, 1, 1e-10);
    curves.assign(n, BRepAdaptor_Curve());
    pcurves.assign(n, BRepAdaptor_Curve2d());
    for (int i = 1; i <= n; ++i) {
        if (edges(i).ShapeType() != TopAbs_EDGE)
            throw DiscretisationError(numbered("The path's item", i) + " is not an edge");
        const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
        double first = 0.0, last = 0.0;
        if (BRep_Tool::CurveOnSurface(edge, face, first, last).IsNull())
            throw DiscretisationError(numbered("Edge", i) + " has no curve on the face");
        curves[i - 1].Initialize(edge);
        pcurves[i - 1].Initialize(edge, face);
    }
}

std::vector<int> KorlanPath::chainEdges() const
{
    const int n = int(curves.size());
    std::vector<int> edgeDirection(n, 1);
    for (int i = 0; i + 1 < n; ++i) {
        gp_Pnt S = curves[i].Value(curves[i].FirstParameter());
        gp_Pnt E = curves[i].Value(curves[i].LastParameter());
        if (edgeDirection[i] == -1)
            std::swap(S, E);
        const gp_Pnt F = curves[i + 1].Value(curves[i + 1].FirstParameter());
        const gp_Pnt L = curves[i + 1].Value(curves[i + 1].LastParameter());
        // Strict tests, all against this edge's S and E; none turns an edge back to +1.
        if (L.Distance(E) < precision)
            edgeDirection[i + 1] = -1;
        if (F.Distance(S) < precision)
            edgeDirection[i] = -1;
        if (L.Distance(S) < precision) {
            edgeDirection[i] = -1;
            edgeDirection[i + 1] = -1;
        }
    }
    return edgeDirection;
}

double KorlanPath::startParameter(int i, int direction) const
{
    return direction == 1 ? curves[i].FirstParameter() : curves[i].LastParameter();
}

void KorlanPath::sampleEdges(const std::vector<int>& edgeDirection)
{
    // The parameters are stepped as one running sum per edge, so each piece starts from the
    // sum the samples before it reached: the poses are those of one sample after the other.
    const std::size_t first = points.size();
    std::vector<double> steps;
    std::vector<SamplePiece> pieces;
    // Where each block's pieces begin, and one past the last block's.
    std::vector<std::size_t> blockPieces{0};
    std::size_t sample = 0;
    for (int i = 0; i < edges.Length(); ++i) {
        const double span = curves[i].LastParameter() - curves[i].FirstParameter();
        // With one sample per edge only its start is taken, and there is no step.
        steps.push_back(discretisation > 1 ? span * edgeDirection[i] / (discretisation - 1) : 0.0);
        double U = startParameter(i, edgeDirection[i]);
        for (int k = 0; k < discretisation; ++k, ++sample) {
            const bool blockBegins = sample > 0 && sample % samplesPerBlock == 0;
            if (blockBegins)
                blockPieces.push_back(pieces.size());
            if (k == 0 || blockBegins)
                pieces.push_back({i, 0, U, first + sample});
            ++pieces.back().samples;
            U += steps.back();
        }
    }
    blockPieces.push_back(pieces.size());
    // The edges as plain values: even reading the kernel's sequence moves its cursor, which
    // two threads may not share.
    std::vector<TopoDS_Edge> pathEdges;
    for (int i = 1; i <= edges.Length(); ++i)
        pathEdges.push_back(TopoDS::Edge(edges(i)));
    points.resize(first + sample);
    normals.resize(first + sample);
    const bool framed = method == SolverMethod::ResolvedMotionRate;
    if (framed)
        orientations.resize(first + sample);
    const AxisRule rule = axisRule(outwardNormals, face);

    const auto sampleBlock = [&](std::size_t b) {
        for (std::size_t p = blockPieces[b]; p < blockPieces[b + 1]; ++p) {
            const SamplePiece& piece = pieces[p];
            EdgeSampler sampler(pathEdges[std::size_t(piece.edge)], face);
            double U = piece.firstParameter;
            for (int k = 0; k < piece.samples; ++k) {
                const std::size_t at = piece.firstPose + std::size_t(k);
                sampleAt(sampler.curve, sampler.pcurve, sampler.surfaceProperties, rule, piece.edge,
                         U, points[at], normals[at]);
                if (framed)
                    machine->orientationMatrix(normals[at], orientations[at], 0.0);
                U += steps[std::size_t(piece.edge)];
            }
        }
    };
    const auto serveUser = [&](std::size_t blocksDone) {
        if (!samplingPoll)
            return true;
        const std::size_t posesDone = first + std::min(sample, blocksDone * samplesPerBlock);
        // The poll moves the progress on at multiples of 256 poses only.
        return samplingPoll->showing(int(std::min<std::size_t>(posesDone, INT_MAX) & ~255));
    };
    if (!runBlocksInParallel(blockPieces.size() - 1, sampleBlock, serveUser))
        throw SamplingCancelled();
}

void KorlanPath::addDescent()
{
    const gp_Pnt P0 = points.front();
    const gp_Dir N0 = normals.front();
    const double heights[5] = {10.0, 8.0, 6.0, 4.0, 2.0};
    std::vector<gp_Pnt> descent;
    for (double height : heights)
        descent.push_back(P0.Translated(gp_Vec(0.0, 0.0, height)));
    points.insert(points.begin(), descent.begin(), descent.end());
    normals.insert(normals.begin(), 5, N0);
}

void KorlanPath::pointAndNormalAt(int i, double U, gp_Pnt& P, gp_Dir& N)
{
    sampleAt(curves[i], pcurves[i], *surfaceProperties, axisRule(outwardNormals, face), i, U, P, N);
}

void KorlanPath::addTransition(const gp_Pnt& Pa, const gp_Dir& Na, const gp_Pnt& Pb,
                               const gp_Dir& Nb)
{
    const int d = discretisation;
    const gp_Vec step(Pa, Pb);
    gp_Mat Ra;
    machine->orientationMatrix(Na, Ra, 0.0);
    const bool held = Na.Angle(Nb) <= 1e-6;
    std::optional<RelativeRotation> turn;
    if (!held) {
        gp_Mat Rb;
        machine->orientationMatrix(Nb, Rb, 0.0);
        turn = relativeRotation(Ra, Rb);
    }
    for (int k = 0; k <= d; ++k) {
        points.push_back(Pa.Translated(step * (double(k) / d)));
        gp_Mat Rk = Ra;
        if (turn)
            Rk = Ra * rotationAbout(turn->axis, k * turn->angleRad / d);
        normals.push_back(held ? Na : gp_Dir(Rk.Column(3)));
        if (method == SolverMethod::ResolvedMotionRate)
            orientations.push_back(Rk);
        sampled();
    }
}
