#pragma once

#include "JointRow.h"
#include "PathModes.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <TopTools_SequenceOfShape.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>

#include <QObject>

#include <optional>
#include <string>
#include <vector>

class ComputeProgress;
class MachineSettings;
class RunPoll;

// The machining path: a face, its chosen edges, the start and end poses, the solver settings,
// and the results (tool poses and one joint row per pose).
class KorlanPath : public QObject
{
    Q_OBJECT
public:
    KorlanPath();
    ~KorlanPath() override;

    // Back to an empty path with default poses and counters; settings and face are kept.
    void clear();
    // Drops the poses and the joint table (the path then has no table at all).
    void clearResults();

    // Chains and samples the edges into tool poses framed by the approach and the retract.
    // Throws DiscretisationError, with no poses left behind, when the path cannot be sampled
    // (SamplingCancelled when the user cancelled it through `progress`).
    void discretise();
    // The point of edge i (0-based) at curve parameter U and the tool axis there: the face's
    // normal turned upwards, or with `outwardNormals` the face's normal out of the material.
    void pointAndNormalAt(int i, double U, gp_Pnt& P, gp_Dir& N);
    // Appends discretisation + 1 poses moving straight from (Pa, Na) to (Pb, Nb), the tool
    // frame turning at a constant rate about one axis.
    void addTransition(const gp_Pnt& Pa, const gp_Dir& Na, const gp_Pnt& Pb, const gp_Dir& Nb);

    // The number of poses discretise() makes with the current edges and settings, known
    // before any is made (the edges need not be valid).
    long long poseCount() const;
    // The poses discretise() puts before the first edge's samples: the approach, or for
    // method 2 the descent.
    std::size_t leadPoses() const;

    // Runs the solver that `method` selects; false when cancelled, or when it ran no solver or
    // a solver stopped on a failure: then there is no table and `refusal` says why.
    bool compute();
    // Why a run with these settings and poses cannot give joints that are right (a setting no
    // machine has, a pose the travel cannot reach); empty when it may run.
    std::string runRefusal() const;
    // Why joints for pose `pose` (0-based) cannot be right: a linear axis far outside any
    // travel; empty when they can.
    std::string travelRefusal(std::size_t pose, const JointRow& joints) const;
    // The same for every row of the joint table: method 0 checks its rows once it has them.
    std::string rowsRefusal() const;
    // Runs the solver that `method` selects, with no check of its rows.
    bool runMethod();
    bool computeInverseKinematics();
    bool computeResolvedMotionRate();
    bool computeWithCriteria();

    MachineSettings* machine = nullptr; // not owned
    std::optional<std::vector<JointRow>> jointCoordinates;
    std::vector<gp_Pnt> points;
    std::vector<gp_Dir> normals;
    std::vector<gp_Mat> orientations;
    TopTools_SequenceOfShape edges;
    gp_Pnt firstPoint = defaultPoint();
    gp_Dir firstNormal = defaultNormal();
    gp_Pnt lastPoint = defaultPoint();
    gp_Dir lastNormal = defaultNormal();
    TopoDS_Face face;
    BRepAdaptor_Surface surface;
    std::vector<BRepAdaptor_Curve> curves;
    std::vector<BRepAdaptor_Curve2d> pcurves;
    int discretisation = 50;
    double precision = 0.0001;
    unsigned long maxIter = 10000;
    // Methods 1 and 2 turn their angular steps from radians into degrees before adding them to
    // A and C; off, they add them as they are (the tables of files written without the option).
    bool exactAngleSteps = false;
    // Every method's rows turn C the short way (whole turns, the mirrored solution near A = 0,
    // C held where it is undefined); off, C is as each method gives it.
    bool continuousRotary = false;
    // Every pose on an edge takes the face's normal as the face's orientation gives it, out of
    // the material (a face looking down then gives a downward axis); off, the surface's own
    // normal turned upwards, whichever side the material is on (the tables of files written
    // without the option).
    bool outwardNormals = false;
    unsigned long minNbIter = initialMinNbIter;
    unsigned long maxNbIter = 0;
    // Of the last iterative run: the poses whose solve stopped at `maxIter`, as a count and as
    // one flag per pose; none after method 0 or once the results are dropped.
    unsigned long posesAtIterationLimit = 0;
    std::vector<bool> stoppedAtIterationLimit;
    double toolLength = 0.0;
    double pivotOffset = 0.0;
    SolverMethod method = SolverMethod::ResolvedMotionRate;
    CriteriaKind criteria = CriteriaKind::MiddleOfRanges;
    // The method the poses were sampled for (each method wants its own tables and framing);
    // none when there are no poses, or when they were not sampled for one method alone.
    std::optional<SolverMethod> sampledFor;
    // Why the last compute() ran no solver, or what stopped its solver (naming the pose);
    // empty when it ran to the end or was cancelled.
    std::string refusal;
    bool running = false;
    // Shows the progress of methods 1 and 2; none when the path is computed without a window.
    ComputeProgress* progress = nullptr;

    static constexpr unsigned long initialMinNbIter = 1000000000UL;

public slots:
    void slotCancel();

private:
    // The adaptors of the face and of every edge, set up once per discretisation.
    void setUpAdaptors();
    // The direction of travel of each edge: +1 from its first parameter to its last, -1 back.
    std::vector<int> chainEdges() const;
    double startParameter(int i, int direction) const;
    // Appends the discretisation samples of every edge, each travelled in its direction, the
    // edges' blocks of samples made side by side on the machine's cores.
    void sampleEdges(const std::vector<int>& edgeDirection);
    // Puts five poses 10, 8, 6, 4 and 2 mm above the first one in front of the run.
    void addDescent();
    // After each sampled pose: shows the sampling's progress now and then, and throws
    // SamplingCancelled once the user cancelled it.
    void sampled();

    // Serves the user while a long path is sampled; set during discretise() only.
    RunPoll* samplingPoll = nullptr;
    // Surface properties of `surface`, set up once per discretisation and reused per sample.
    std::optional<BRepLProp_SLProps> surfaceProperties;

    static gp_Pnt defaultPoint() { return gp_Pnt(0.0, 0.0, 200.0); }
    static gp_Dir defaultNormal() { return gp_Dir(0.0, 0.0, 1.0); }
};
