#pragma once

#include "CollisionRun.h"
#include "GCode.h"
#include "KorlanMachine.h"
#include "KorlanObject.h"
#include "KorlanPath.h"
#include "MachineSolids.h"
#include "MemoryBudget.h"
#include "PartReader.h"
#include "PathHighlight.h"
#include "PathPolyline.h"
#include "PathSelection.h"
#include "PoseCheck.h"
#include "PoseCheckText.h"
#include "ProgramTable.h"
#include "SimulationRecord.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <TopTools_SequenceOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <V3d_Viewer.hxx>

#include <QObject>
#include <QString>

#include <array>
#include <future>
#include <optional>
#include <span>
#include <string>

class QTimer;
class UserPrompts;

// The single document: machine, workpiece, path, interactive context and animation state.
// Every simulation command is one of its slots.
class MireloDoc : public QObject
{
    Q_OBJECT
public:
    MireloDoc();
    ~MireloDoc() override;

    // Creates the interactive context on the viewer; the window hands it to its view.
    void attachViewer(const Handle(V3d_Viewer) & viewer);
    // Erases the scene and reads, places and displays the five machine solids and the tool.
    // The solids are read once per machine directory and shown again from memory after.
    // With no context yet it only reads and places them. It does not redraw: the caller draws
    // once its whole scene is made (the window's first paint frames the machine next, and a
    // frame drawn before that would cost a tenth of a second for nothing).
    void importMachineShapes();
    // Starts reading the machine solids of machineDirectory (unless they are read already) and
    // building the tool's solid on a worker thread: the window's first paint sets up its
    // graphics meanwhile, and importMachineShapes takes them from there.
    void startMakingMachineShapes();
    void initPath();
    void initSimulation();
    // Asks for a part file and, once it is read, starts a new document with it on the C table:
    // machine at rest, empty path, nothing computed. False when the dialog or the reading was
    // cancelled or the file gave no part (after a warning naming why): nothing changed then.
    bool newDocument();
    // The same with the file already chosen; an empty name is a cancelled choice.
    bool newDocumentFromFile(const QString& fileName);
    // Reads a simulation file whole and only then puts it in place; false, after a warning
    // naming the file and the line, when it does not read (nothing changes then).
    bool openDocument(const QString& fileName);
    // Asks for a name and saves there; false when cancelled or not written.
    bool saveDocument();
    // Writes the simulation file without ever losing the old one; false, after a warning,
    // when it was not written.
    bool saveDocumentAs(const QString& fileName);
    // Whether the document holds something a simulation file would keep that was not saved
    // (or opened) since.
    bool hasUnsavedChanges() const;
    // What a simulation file written now would hold.
    SimulationRecord currentRecord() const;
    // The document as it stands counts as saved (after a save, an open, a New).
    void markSaved();

    // Reads a BRep or STEP part and displays it in place of the part shown, at the document's
    // placement; false when it gives no part (after a warning, except when the user
    // cancelled): the old part stays.
    bool displayPart(const QString& fileName);
    // Where the part sits on the C table; the identity until the user places it.
    const PartPlacement& partPlacement() const { return placement; }
    // Puts the part at this placement: the shape the path is taken on, its display and its
    // picked path follow, and the results are forgotten, as after a change of the tool. The
    // placement changes with no part too, for the part a file names but that could not be
    // read. False, after a warning, when the kernel cannot place the part (nothing changes).
    bool placePart(const PartPlacement& newPlacement);
    // The placement in a line for the status bar and the path panel ("X 300  Y 0  Z -50 mm,
    // C 90°"); empty for the identity.
    static QString placementText(const PartPlacement& placement);
    // Poses the machine so that the tool tip is on the point with the tool along the axis.
    void reachPoint(const gp_Pnt& point, const gp_Dir& normal);
    // Poses every solid for the joint values (X, Y, Z in mm, A, C in degrees).
    void poseMachine(double X, double Y, double Z, double A, double C);
    // Copies the selection's face and ordered edges into the path.
    void collectPathFromTree();
    // Applies a picked face or edge to the selection as the chosen path kind asks; in the
    // custom kind a face pick also switches picking to edges.
    void applyPick(const TopoDS_Shape& shape);
    // The changes of the selection the user can ask for (see PathSelection): a refused edge is
    // warned about, and every change is announced by pathSelectionChanged().
    void setOrUnsetPathFace(const TopoDS_Face& face, bool wholeWire);
    void addOrRemovePathEdge(const TopoDS_Edge& edge);
    void removePathEdgeAt(int position);
    void removePathFace();
    void clearPathSelection();
    // Rebuilds the path's drawing from a new discretisation (which discards the joint table).
    void buildPathDrawing();
    // True, after a warning, while a computation runs: commands that would change the data
    // it works on are refused then.
    bool refusedWhileComputing();
    bool isComputing() const { return computing; }
    // A warning to the user, captioned "Warning", through the prompts.
    void warn(const QString& text);

    // The results no longer fit the document: not computed, and nothing left checked.
    void forgetResults();
    // Checks the joint table against the machine and the path's poses, and for collisions of
    // the machine's solids, the tool and the part (nothing when not computed), and announces
    // it by checked(); runs after every compute and every reading of joint rows.
    void recheck();
    // Whether a compute checks its rows at once; a batch run that was not asked to check
    // leaves it off, since nobody would read the findings.
    bool checkAfterCompute = true;
    // Takes these thresholds for the check and checks again; the collision check's rows are
    // the same, so only its near misses are counted again.
    void setCheckSettings(const PoseCheckSettings& settings);
    // The joint table the check reads and the plot shows: empty unless computed.
    std::span<const JointRow> checkedRows() const;
    // The program line of every checked row when the table comes from a program read in
    // (File > Open G-code); empty otherwise.
    std::span<const ProgramLine> checkedRowLines() const;
    // Poses the machine on this row of the table (wrapped into it) as the animation does, the
    // solids colliding there in the warning colour; false, after a warning, when there is
    // nothing to show.
    bool showFrameAt(int frame);
    // The solids drawn in the warning colour now: a bit per collision::Body.
    unsigned solidsInWarningColour() const { return warnedSolids; }

    // Who answers the document's questions, never null; set by the window (or a test), not
    // owned. Until then every question is cancelled and every message goes to std::cerr.
    UserPrompts* prompts;

    // The directory holding the five machine BRep files; "./machine/" unless a test moves it.
    QString machineDirectory = QStringLiteral("./machine/");
    // How simulation and joint files are read: above `askAboveBytes`, a read of more than a few
    // seconds, the user is asked first; the text and its rows may take `memoryBytes`, each row
    // counted as a pose of the path. Tests lower both.
    struct FileReading
    {
        double askAboveBytes = 250e6;
        double memoryBytes = memoryForPoses();
    };
    FileReading fileReading;
    // The step between the rows of a feed move that Open G-code offers (mm): the last one used.
    double programStepMm = defaultProgramStepMm;

    Handle(AIS_InteractiveContext) context;
    PathKind pathMode = PathKind::None;
    int frameCount = 0;
    int currentFrame = 0;
    bool computed = false;
    KorlanMachine machine;
    KorlanObject part;
    KorlanPath path;
    // The face and the ordered edges picked for the path; the path panel shows it. Changed
    // through the calls above, so that the panel hears of every change.
    PathSelection selection;
    // The polyline of the path's poses that "Show path" displays; none until first shown.
    Handle(PathPolyline) pathDrawingObject;
    // The selection shown over the workpiece; null while the selection holds no face.
    Handle(PathHighlight) pathHighlight;
    QTimer* animTimer = nullptr;
    int delay = 20;
    bool playingForward = false;
    bool playingReverse = false;
    QString geomFileName;
    // The last check of the joint table and the thresholds the user chose for it.
    PoseCheck check;
    PoseCheckSettings checkSettings;
    // The collision check's scene and last result.
    CollisionChecker collisionChecker;
    // How the G-code export writes its feeds: as the user last chose it. The run time the
    // status bar gives after a compute is that program's.
    GCodeFeedMode programFeedMode = GCodeFeedMode::PerMinute;

signals:
    void documentChanged(bool erase);
    void hasSelected(bool picked);
    void pathSelectionChanged();
    // A compute ended: what it did, in a line for the window's status bar.
    void computeEnded(const QString& summary);
    // A G-code program was written: its file and estimated run time, for the status bar.
    void programExported(const QString& summary);
    // A check was made; its one-line summary, empty when there was nothing to check.
    void checked(const QString& summary);
    // The machine was posed on this row of the table's `count` playable rows.
    void frameShown(int frame, int count);
    // The part's placement changed.
    void partPlaced();

public slots:
    void slotSelectionChanged();
    void slotCompute();
    void slotIteration();
    void slotOptions();
    void slotDelay();
    void slotOpenJointCoordinatesFile();
    // File > "Open G-code...": reads an RS274/NGC program into the joint table at a step the
    // user sets, in place of the path's results; a program refused changes nothing.
    void slotOpenGCode();
    void slotSaveJointCoordinatesFile();
    void slotSaveCartesianPointsFile();
    void slotExportGCode();
    void slotPathOuterWire();
    void slotPathCustomPath();
    void slotReachFirstPoint();
    void slotEditFirstPoint();
    void slotReachLastPoint();
    void slotEditLastPoint();
    void slotEditMachine();
    void slotMeanMachine();
    void slotEditTool();
    // Machine > "Place the part...": the placement dialog, and the part placed as accepted.
    void slotPlacePart();
    void slotAnimStop();
    void slotAnimPlayForward();
    void slotAnimPlayReverse();
    void slotAnimStepForward();
    void slotAnimStepReverse();
    void slotAnimFirst();
    void slotAnimLast();
    void slotOnTimer();
    void slotShowCartesianDrawing();
    void slotHideCartesianDrawing();
    void slotNeutral();
    void slotVertexSelection();
    void slotEdgeSelection();
    void slotFaceSelection();
    void slotCasColor();
    void slotCasShading();
    void slotCasWireframe();

private:
    // What a path drawing shows: it is made again only when one of these changes.
    struct PathDrawingKey
    {
        TopoDS_Face face;
        TopTools_SequenceOfShape edges;
        int discretisation = 0;
        double precision = 0.0; // decides which edge ends meet, so how the edges chain
        SolverMethod method = SolverMethod::InverseKinematics;
        gp_Pnt firstPoint;
        gp_Dir firstNormal;
        gp_Pnt lastPoint;
        gp_Dir lastNormal;
        bool operator==(const PathDrawingKey& other) const;
    };

    void choosePathKind(PathKind kind);
    // Picks the path a simulation file stored on the part shown, keeping the results read;
    // why it cannot, or nothing when it is picked.
    QString restorePathOnPart(const PathOnPartRecord& onPart);
    // Reads a part file in the part reader, its progress shown with a Cancel; warns when the
    // file gives no part, unless the user cancelled.
    PartReadResult readPart(const QString& fileName);
    // Shows a part read in place of the one shown, at the placement and at rest, and warns
    // when the kernel's check found it invalid.
    void showPart(const PartReadResult& read);
    // Shows this shape as the part, at rest, in place of the one shown.
    void showPartShape(const TopoDS_Shape& shape);
    // The part as read, at this placement; none, after a warning, when the kernel fails.
    std::optional<TopoDS_Shape> placedOrWarned(const PartPlacement& where);
    // At New: a part whose bounding box does not stand on the C table is offered its place
    // there, with a message saying where it is.
    void offerTheTable();
    // Shows every solid, the part and the part's path drawing at rest (the joints' motions
    // are kept, as the machine's own rest display does).
    void showAtRest();
    // Selects what lies under the cursor; the picked face, edge or vertex, or a null shape
    // when nothing of a shape was picked (empty space, an axis marker).
    TopoDS_Shape selectDetectedShape();
    // Warns when the selection refused an edge, shows and announces every change.
    void reportSelection(SelectionOutcome outcome);
    // Shows the selection over the workpiece again, or nothing when it holds no face.
    void showPathHighlight();
    // Takes the selection off the workpiece, before the workpiece's display object goes.
    void removePathHighlight();
    // Whether a shape is the workpiece or one of its faces, edges or vertices.
    bool isOfWorkpiece(const TopoDS_Shape& shape) const;
    // The pose check again with the thresholds as they are, on rows the collision check has
    // already seen.
    void recheckPoses();
    // The user's thresholds for the rows in place: a program's rows are not checked for jumps,
    // since its moves are as long as it says.
    PoseCheckSettings settingsForRows() const;
    // The collision check of the joint table; nothing when the machine's solids were not read.
    CollisionFindings checkCollisions();
    // Draws these solids (a bit per collision::Body) in the warning colour and the others in
    // their own.
    void showCollidingSolids(unsigned bodies);
    // Picks as pickKind says; called on every change of it and after objects are displayed.
    void refreshSelectionModes();
    // Picks `kind` from now on (TopAbs_SHAPE for whole objects) and redraws once.
    void pickWith(TopAbs_ShapeEnum kind);
    // Runs the point dialog on one end pose of the path; the pose changes only when accepted
    // with an orientation that can be a normal.
    void editPose(gp_Pnt& point, gp_Dir& normal);
    // Warns with the refusal of a typed value followed by what was kept ("The options are
    // left as they were."); false when there is no refusal.
    bool refusedOutOfRange(const std::string& refusal, const QString& kept);
    // Clears the path's results and, when its pose count is accepted, samples it.
    bool discretisePath();
    PathDrawingKey pathDrawingKey() const;
    // Whether the path's poses are those a sampling of the path as it stands would make: they
    // were sampled with today's face, edges and settings, so their results still hold.
    bool posesAreSampledForThePath() const;
    // Plays and checks rows read from a file, as after a compute: `lines` names the program
    // line of each row, or is empty for rows of no program.
    void takeReadRows(std::vector<JointRow> rows, std::vector<ProgramLine> lines);
    // The rows the animation may show: none unless computed and idle, and never more than
    // the joint table holds.
    int playableFrameCount() const;
    // Wraps currentFrame into the rows and poses the machine on that row; false, after
    // stopping the timer and warning, when there is nothing to show.
    bool showFrame();

    // The five machine solids as last read, in reading order, and the directory they came from:
    // every New shows them again, and reading them again would cost more than the reader's
    // whole round trip for a small part. Their triangulation stays with them, so the display
    // does not mesh them again either.
    struct MachineShapes
    {
        QString directory;
        std::array<TopoDS_Shape, 5> shapes;
    };
    MachineShapes machineShapes;
    // What startMakingMachineShapes makes ahead of importMachineShapes: the solids of a
    // directory and the tool's solid for the sizes it had.
    struct MachineShapesAhead
    {
        QString directory; // empty when the solids were read already and are not read again
        std::optional<MachineSolidShapes> solids; // none when one of them does not read
        double toolDiameter = 0.0;
        double toolLength = 0.0;
        TopoDS_Shape tool;
    };
    std::future<MachineShapesAhead> machineShapesAhead;

    bool computing = false;
    // The solids drawn in the warning colour (a bit per collision::Body).
    unsigned warnedSolids = 0;
    // The part as read, in its own coordinates; `part` shows it at the placement.
    TopoDS_Shape modelledPart;
    PartPlacement placement;
    // The document as last saved, opened or made new.
    SimulationRecord savedRecord;
    PathDrawingKey drawnPath;
    // The program line of each joint row read by Open G-code; it names the rows only while the
    // table is still the program's (checkedRowLines).
    std::vector<ProgramLine> programLines;
    // The file those rows were read from, which a G-code export of them names.
    QString programFileName;
    // What decided the poses the path holds; none when they were not sampled here (a new
    // document, a file of poses whose path is unknown).
    std::optional<PathDrawingKey> sampledPath;
    // What a click picks: whole objects (TopAbs_SHAPE), or faces, edges or vertices of the
    // workpiece.
    TopAbs_ShapeEnum pickKind = TopAbs_SHAPE;
};
