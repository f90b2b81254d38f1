/*
 * Turns a marked-up element into a Drawing of plain SVG. The walk first opens a group for the
 * paint of the element's ancestors, outermost first, then descends through draw, drawCopy and
 * drawContent, which choose between plain shapes, shaded shapes, pipes, cars and references. A
 * Context passed by value carries inherited paint and the pose downwards, so siblings do not
 * affect one another. Ink runs the same painting twice, and movement becomes either a fixed
 * transform or a numbered bone. Definitions are copied when something first refers to them and
 * shared through one map.
 */
#include "bake/art/Expander.h"

#include "bake/art/Car.h"
#include "bake/art/Movement.h"

namespace bake {

namespace {

using Node = pugi::xml_node;
using Names = std::set<std::string_view>;

constexpr const char* INK_COLOR = "#2A1524";
constexpr double FAT_INK = 4.4, THIN_INK = 2.4;
constexpr double SHADE_LEFT = 3, SHADE_UP = 2;
constexpr double DECORATION_FRAMES_A_SECOND = 12;
constexpr int MAX_DEPTH = 100;
constexpr int MAX_COPIES = 1000;

const Names SHAPES{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text"};
const Names NOT_DRAWN{"defs",     "symbol",    "linearGradient", "radialGradient", "pattern",
                      "clipPath", "mask",      "filter",         "marker",         "title",
                      "desc",     "q:include", "q:layout"};
// GEOMETRY and NOT_PAINT divide the attributes: addShape copies those in GEOMETRY, and copyPaint
// takes what is in neither list. A geometric attribute missing here would end up on groups as
// paint and be lost from outlines.
const Names GEOMETRY{"d",  "x",  "y",  "width", "height", "cx", "cy", "r",      "rx",
                     "ry", "x1", "y1", "x2",    "y2",     "dx", "dy", "points", "rotate"};
const Names NOT_PAINT{"id", "href", "transform", "viewBox", "version", "xmlns", "skin"};

// Set on the body and, once there are definitions, on <defs>, because neither inherits from the
// other.
constexpr std::pair<const char*, const char*> ROOT_PAINT[] = {
    {"fill", "none"},          {"stroke-linejoin", "round"},       {"stroke-linecap", "round"},
    {"paint-order", "stroke"}, {"font-family", "Source Sans Pro"}, {"font-weight", "bold"},
    {"font-style", "italic"}};

/// What an element inherits.
struct Context {
    Pose pose;
    double cycles = 1;  ///< How often a car's own loop fits into the armature's.
    // These defaults agree with ROOT_PAINT and SVG: no fill, no stroke and a stroke width of 1.
    // They must change together, as drawPlainShape and drawPipe trust them instead of reading the
    // output.
    bool filled = false;
    bool stroked = false;
    bool plainPaint = true;  ///< No style and no opacity of fill or stroke is set.
    double strokeWidth = 1;
    bool fatPass = false;  ///< Only the silhouette of a q:ink is being drawn.
    int depth = 0;

    void inherit(const Element& element) {
        if (element.has("fill")) filled = element.text("fill") != "none";
        if (element.has("stroke")) stroked = element.text("stroke") != "none";
        // Without the attribute, as_double gives back the inherited width.
        strokeWidth = element.node.attribute("stroke-width").as_double(strokeWidth);
        for (const char* name : {"style", "fill-opacity", "stroke-opacity"}) {
            if (element.has(name)) plainPaint = false;
        }
        // Depth grows with each level of nesting and each reference followed, so a <use> that
        // leads back to itself ends in an error instead of endless recursion.
        if (++depth > MAX_DEPTH) throw MarkupError("an element uses itself");
    }
};

using Painter = std::function<void(Node, const Context&)>;

/// A colour and the numbers after it.
std::pair<std::string, std::vector<double>> parsePaint(std::string_view text) {
    // Without a space the whole text is the colour and the numbers come from an empty rest. "#fff
    // 4 2" splits into "#fff" and 4, 2.
    const std::size_t end = std::min(text.find(' '), text.size());
    return {std::string(text.substr(0, end)), parseNumbers(text.substr(end), 0, 2)};
}

Element targetOf(const Element& element) {
    const std::string_view href = element.text(element.has("href") ? "href" : "xlink:href");
    if (!href.starts_with('#')) throw MarkupError("href must name an id, as in \"#wheel\"");
    return element.sheet->byId(href.substr(1));
}

Matrix offsetOf(const Element& use) {
    return Matrix::translation(use.number("x", 0), use.number("y", 0));
}

/// The transform of each copy that q:repeat asks for.
std::vector<Matrix> copiesOf(const Element& element) {
    // The list starts with one identity matrix, so an element without q:repeat is drawn once. With
    // "3 translate(10)" the copies lie at 0, 10 and 20, because each applies the step to the one
    // before.
    std::vector<Matrix> copies(1);
    if (!element.has("q:repeat")) return copies;
    const std::string_view text = element.text("q:repeat");
    const std::size_t end = std::min(text.find(' '), text.size());
    const double count = parseNumber(text.substr(0, end));
    if (count < 1 || count > MAX_COPIES) throw MarkupError("q:repeat has a bad count");
    const Matrix step = parseTransform(text.substr(end));
    while (static_cast<double>(copies.size()) < count) copies.push_back(step * copies.back());
    return copies;
}

bool hasDetails(const Element& element) {
    // The children of a <text> are its content, not details drawn on top of it.
    return !element.is("text") && !element.children().empty();
}

/// Builds one Drawing.
class Expander {
public:
    Drawing run(const Element& element, const Pose& pose) {
        for (const auto& [name, value] : ROOT_PAINT) setAttribute(drawing.body(), name, value);
        setTransform(drawing.body(), pose.transform);
        // The walk starts at the parent because draw handles the element itself, including its
        // transform. The drawing is moved out at the end, so an Expander serves for one run.
        inside({element.sheet, element.node.parent()}, drawing.body(), {pose},
               [&](Node parent, const Context& context) { draw(element, parent, context); });
        return std::move(drawing);
    }

private:
    /// Paints with what an element and its ancestors hand down, but without their transforms.
    void inside(const Element& element, Node out, const Context& outer, const Painter& paint) {
        // Above the topmost element lies the document node. There the recursion ends and painting
        // begins, with the outermost ancestor's group opened first.
        if (element.node.type() != pugi::node_element) return paint(out, outer);
        inside({element.sheet, element.node.parent()}, out, outer,
               [&](Node parent, Context context) {
                   element.blame([&] {
                       context.inherit(element);
                       // openGroup leaves out the transform, which is how ancestors give paint but
                       // no position. If an ancestor has q:ink, everything further in is painted
                       // twice from here.
                       inked(element, openGroup(element, parent), context, paint);
                   });
               });
    }

    void draw(const Element& element, Node parent, Context context) {
        element.blame([&] {
            if (NOT_DRAWN.contains(element.node.name())) return;
            if (context.pose.race && element.has("q:garage-only")) return;
            if (!shownInFrame(element, context.pose.frame)) return;
            // What has a stroke width of its own takes no part in the silhouette.
            if (context.fatPass && (element.has("q:ink") || element.has("stroke-width"))) return;
            context.inherit(element);
            for (const Matrix& copy : copiesOf(element)) {
                // The copy's matrix stands outside the element's own transform, so a q:repeat step
                // is measured in the parent's coordinates and is not turned or scaled by the
                // element.
                const Matrix place = copy * element.transform();
                if (context.pose.kind != Pose::Kind::STILL && element.has("q:frames")) {
                    drawFrames(element, parent, place, context);
                } else {
                    drawCopy(element, parent, place, context);
                }
            }
        });
    }

    /// A flipbook in an armature: all frames, each visible for its share of the time.
    void drawFrames(const Element& element, Node parent, const Matrix& place,
                    const Context& context) {
        const int count = frameCountOf(element);
        const double seconds = context.pose.duration / context.cycles;
        // The flipbook must fit a whole number of times into the loop. With 2 seconds and 4 frames
        // it runs 2 * 12 / 4 = 6 times, and a very long one still runs once.
        const double cycles = std::round(seconds * DECORATION_FRAMES_A_SECOND / count);
        for (int frame = 0; frame < count; ++frame) {
            Motion blink{.ease = Motion::STEP, .cycles = std::max(1.0, cycles)};
            // One alpha key per frame, all 0 but its own: the second of four frames gets 0, 1, 0,
            // 0.
            blink.keys[Motion::ALPHA].resize(count);
            blink.keys[Motion::ALPHA][frame] = 1;
            Context still = context;
            // Within a frame the pose is that of a still picture, so cars inside it do not move
            // and nested flipbooks are not spread out again.
            still.pose = Pose{}.atFrame(element, frame);
            still.cycles = 1;
            // The blink itself belongs to the armature, hence `context` and not `still`. In a
            // snapshot this yields no group for a frame that is hidden at that time.
            if (const Node group = openMoving(blink, parent, {}, context)) {
                drawCopy(element, group, place, still);
            }
        }
    }

    void drawCopy(const Element& element, Node parent, Matrix place, const Context& context) {
        if (const Motion motion = motionOf(element); !motion.still()) {
            parent = openMoving(motion, parent, place, context);
            if (!parent) return;
            // The moving group has taken over the placement, so using it again below would apply
            // it twice.
            place = {};
        }
        // The x and y of a <use> act innermost, after its transform and its motion. addOutline
        // multiplies in the same order, and the two must agree for clips and shades to line up.
        if (element.is("use")) place = place * offsetOf(element);
        // A composite element is painted in several layers and needs a group for them to share its
        // paint and transform. A simple shape carries both itself.
        const bool composite = element.has("q:shade") || element.has("q:pipe") ||
                               element.has("q:ink") || hasDetails(element);
        if (SHAPES.contains(element.node.name()) && !composite) {
            return drawPlainShape(element, parent, place, context);
        }
        const Node group = openGroup(element, parent);
        setTransform(group, place);
        inked(element, group, context,
              [&](Node pass, const Context& inner) { drawContent(element, pass, inner); });
    }

    // The group already has the element's paint and place, so nothing here may apply them again.
    void drawContent(const Element& element, Node group, const Context& context) {
        const bool use = element.is("use");
        if (element.is("g") || element.is("svg")) {
            if (element.has("q:shade") || element.has("q:pipe")) {
                throw MarkupError("q:shade and q:pipe go on a shape, not on a group");
            }
            if (element.has("q:car")) return drawCar(Car(element), group, context);
            drawChildren(element, group, context);
        } else if (element.is("q:use-car")) {
            draw(element.sheet->car(element.text("skin")), group, context);
        } else if (element.has("q:pipe")) {
            drawPipe(element, group, context);
        } else if (use && !element.has("q:shade") && !hasDetails(element)) {
            const Element target = targetOf(element);
            // draw skips a <symbol>, as it is in NOT_DRAWN, so its children are drawn here. Its
            // paint must then be inherited and put on a group by hand, which draw does for other
            // targets.
            if (!target.is("symbol")) return draw(target, group, context);
            Context inner = context;
            inner.inherit(target);
            // A <use> with a shade or details goes on to drawShadedShape instead, which treats its
            // target as one outline.
            drawChildren(target, openGroup(target, group), inner);
        } else if (use || SHAPES.contains(element.node.name())) {
            drawShadedShape(element, group, context);
        } else {
            throw MarkupError(std::string("cannot draw a <") + element.node.name() + '>');
        }
    }

    void drawChildren(const Element& element, Node group, const Context& context) {
        for (const Element& child : element.children()) draw(child, group, context);
    }

    void drawCar(const Car& car, Node group, Context context) {
        const bool moves = context.pose.kind != Pose::Kind::STILL;
        // The car's loop is fitted a whole number of times into the armature's: for 10 seconds and
        // a car of 3, round(3.33) gives 3. A car longer than the armature still runs once.
        if (moves) context.cycles = std::max(1.0, std::round(context.pose.duration / car.duration));
        for (const Car::Piece& piece : car.pieces) {
            Node parent = group;
            for (const auto& [centre, motion] : car.jointsOf(piece)) {
                if (!moves) break;
                // Each joint nests in the one before. The outer group sits at the centre and the
                // inner one shifts back by the same amount, so the motion turns about the centre
                // instead of the origin. If openMoving returns no node, pugixml ignores whatever
                // is appended to the null node and the piece stays undrawn.
                parent =
                    openMoving(motion, parent, Matrix::translation(centre.x, centre.y), context)
                        .append_child("g");
                setTransform(parent, Matrix::translation(-centre.x, -centre.y));
            }
            draw(piece.element, parent, context);
        }
    }

    void drawPlainShape(const Element& element, Node parent, const Matrix& place,
                        const Context& context) {
        // The silhouette consists of strokes alone, so a shape without one adds nothing to it, and
        // the others lose their fill.
        if (context.fatPass && !context.stroked) return;
        const Node shape = addShape(element, parent, place, context);
        copyPaint(element, shape);
        if (context.fatPass) setAttribute(shape, "fill", "none");
        // The renderer gives anything with an opacity a surface of its own, which is slow.
        if (context.plainPaint && context.filled != context.stroked) {
            shape.attribute("opacity").set_name(context.filled ? "fill-opacity" : "stroke-opacity");
        }
    }

    void drawShadedShape(const Element& element, Node group, const Context& context) {
        // Shade and details lie inside the shape, so the silhouette needs only its outline.
        if (context.fatPass) {
            if (context.stroked) addOutline(element, openWith(group, "fill", "none"), {}, context);
            return;
        }
        const bool shaded = element.has("q:shade");
        const auto [shadow, shift] = parsePaint(element.text("q:shade"));
        // The bottom layer has the stroke and, if shaded, the shadow's colour as its fill. The
        // element's own fill then comes on top, shifted and clipped.
        addOutline(element, shaded ? openWith(group, "fill", shadow) : group, {}, context);
        if (!shaded && !hasDetails(element)) return;

        const Node clip = addDefinition("clipPath");
        addOutline(element, clip, {}, context);
        // A definition inherits nothing from where it is used.
        for (Node from = group; from; from = from.parent()) {
            for (const pugi::xml_attribute attribute : from.attributes()) {
                std::string name = attribute.name();
                if (name == "fill-rule") name = "clip-rule";
                const bool shapesIt = name == "clip-rule" || name.starts_with("font-") ||
                                      name == "text-anchor" || name == "letter-spacing";
                if (shapesIt && !clip.attribute(name.c_str())) {
                    setAttribute(clip, name.c_str(), attribute.value());
                }
            }
        }
        const Node clipped = openWith(group, "clip-path", urlOf(clip));
        // The bottom layer has already drawn the stroke, and the shifted copy must not draw it
        // again.
        setAttribute(clipped, "stroke", "none");
        if (shaded) {
            // By default the fill moves 3 left and 2 up, which leaves a strip of shadow 3 wide on
            // the right and 2 high at the bottom. A single number serves for both directions.
            const double left = shift.empty() ? SHADE_LEFT : shift.front();
            const double up = shift.empty() ? SHADE_UP : shift.back();
            addOutline(element, clipped, Matrix::translation(-left, -up), context);
        }
        Context inner = context;
        // The flags follow the "none" set on the surrounding groups. If they did not,
        // drawPlainShape would misjudge which paint a detail has.
        inner.stroked = false;
        if (hasDetails(element)) {
            inner.filled = false;
            drawChildren(element, openWith(clipped, "fill", "none"), inner);
        }
    }

    void drawPipe(const Element& element, Node group, const Context& context) {
        const auto [color, width] = parsePaint(element.text("q:pipe"));
        if (width.size() != 1) throw MarkupError("q:pipe takes a colour and a width");
        const auto addLine = [&](double lineWidth) {
            const Node line = openWith(group, "fill", "none");
            setAttribute(line, "stroke-width", format(lineWidth));
            addOutline(element, line, {}, context);
            return line;
        };
        // The outline is a wider line below the coloured one. For a pipe of 10 and a stroke of 4
        // it is 14 wide, so 2 show on each side.
        if (context.stroked) addLine(width[0] + context.strokeWidth);
        if (!context.fatPass) {
            setAttribute(addLine(width[0]), "stroke", resolved(color, element));
        }
    }

    /// Paints once, or for an element with q:ink twice.
    void inked(const Element& element, Node group, Context context, const Painter& paint) {
        if (!element.has("q:ink")) return paint(group, context);
        // Ink within ink has a silhouette of its own and stays out of the outer one.
        if (context.fatPass) return;
        const auto [color, widths] = parsePaint(element.text("q:ink"));
        const double fat = widths.empty() ? FAT_INK : widths[0];
        // A missing thin width keeps the usual proportion: a fat width of 6 gives 6 * 2.4 / 4.4,
        // about 3.3.
        const double thin = widths.size() > 1 ? widths[1] : fat * THIN_INK / FAT_INK;
        context.stroked = true;
        // The fat pass must come first. The second pass then covers its inner part, and the heavy
        // line remains only around the outside.
        for (const bool fatPass : {true, false}) {
            context.fatPass = fatPass;
            context.strokeWidth = fatPass ? fat : thin;
            const Node pass = openWith(group, "stroke", color.empty() ? INK_COLOR : color);
            setAttribute(pass, "stroke-width", format(context.strokeWidth));
            paint(pass, context);
        }
    }

    /// A group that moves inside `place`; none when it cannot be seen in this pose.
    Node openMoving(Motion motion, Node parent, const Matrix& place, const Context& context) {
        // A motion that runs twice in a car's loop, with that loop fitting three times into the
        // armature's, runs 6 times overall.
        motion.cycles *= context.cycles;
        if (context.pose.kind == Pose::Kind::RIG) {
            // The index is the size of the list before the motion is added, so the group must be
            // written before push_back. Only `place` goes into its transform, and the movement
            // stays in `motions`.
            const Node bone =
                openWith(parent, Drawing::BONE, std::to_string(drawing.motions.size()));
            setTransform(bone, place);
            drawing.motions.push_back(motion);
            return bone;
        }
        const Matrix matrix = place * motion.matrixAt(context.pose.time);
        const double alpha = motion.alphaAt(context.pose.time);
        // Nothing shows at an alpha of 0 or when the matrix squashes everything to a line or a
        // point. Callers have to reckon with the null node.
        if (alpha <= 0 || std::abs(matrix.determinant()) < 1e-6) return {};
        const Node group = parent.append_child("g");
        setTransform(group, matrix);
        if (alpha < 1) setAttribute(group, "opacity", format(alpha));
        return group;
    }

    Node openGroup(const Element& element, Node parent) {
        // The transform is left to the caller.
        const Node group = parent.append_child("g");
        copyPaint(element, group);
        return group;
    }

    static Node openWith(Node parent, const char* attribute, std::string_view value) {
        const Node group = parent.append_child("g");
        setAttribute(group, attribute, value);
        return group;
    }

    /// A shape without its paint.
    Node addShape(const Element& element, Node parent, const Matrix& place,
                  const Context& context) {
        Node shape = parent.append_child(element.node.name());
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            if (GEOMETRY.contains(attribute.name())) shape.append_copy(attribute);
        }
        if (element.has("q:morph")) {
            // Replaces the `d` copied just above, so this has to follow the loop.
            setAttribute(shape, "d", morphedPath(element, context.pose.time));
        }
        // The element's own transform is not read here. The caller has worked it into `place` or
        // put it on the group around.
        setTransform(shape, place);
        if (element.is("text")) copyChildren(element, shape);
        return shape;
    }

    /// The bare shapes of an element, without groups (a clip can hold none) or its own transform.
    void addOutline(const Element& element, Node parent, const Matrix& place,
                    const Context& context) {
        // Transforms are multiplied on the way down and written on the shapes themselves, since
        // there are no groups to hold them. For the outermost element the own transform is left
        // out because drawCopy has already applied it.
        if (SHAPES.contains(element.node.name())) {
            addShape(element, parent, place, context);
            return;
        }
        for (const Element& child :
             element.is("use") ? std::vector{targetOf(element)} : element.children()) {
            Context inner = context;
            // This also counts the depth, so a reference that runs in a circle fails here too.
            inner.inherit(child);
            const Matrix own = child.transform() * motionOf(child).matrixAt(context.pose.time) *
                               (child.is("use") ? offsetOf(child) : Matrix{});
            for (const Matrix& copy : copiesOf(child)) {
                addOutline(child, parent, place * copy * own, inner);
            }
            if (element.is("clipPath") && SHAPES.contains(child.node.name())) {
                copyPaint(child, parent.last_child());
            }
        }
    }

    void copyPaint(const Element& element, Node to) {
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            // Names with a colon are shorthands or namespaced references, which plain SVG has no
            // use for. Attributes outside these lists pass as paint, among them opacity and
            // clip-path.
            if (name.find(':') != name.npos || GEOMETRY.contains(name)) continue;
            if (NOT_PAINT.contains(name)) continue;
            setAttribute(to, attribute.name(), resolved(attribute.value(), element));
        }
    }

    /// Copies attributes as they are, bringing along what they refer to.
    void copyAttributes(const Element& element, Node to) {
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "href" || name == "xlink:href") {
                // define returns a node that already has its new id, so the reference can be
                // rewritten at once. The original id is dropped below, as it would overwrite that
                // new one.
                setAttribute(to, "href",
                             std::string("#") + define(targetOf(element)).attribute("id").value());
            } else if (name != "id" && name.find(':') == name.npos) {
                setAttribute(to, attribute.name(), resolved(attribute.value(), element));
            }
        }
    }

    void copyChildren(const Element& element, Node to) {
        for (const Node child : element.node) {
            if (child.type() != pugi::node_element) {
                to.append_copy(child);
                continue;
            }
            const Node copy = to.append_child(child.name());
            // Elements are rebuilt instead of copied whole, so that references deep inside them
            // are redirected as well.
            copyAttributes({element.sheet, child}, copy);
            copyChildren({element.sheet, child}, copy);
        }
    }

    /// The value with its url(#id) pointing to this drawing's copy of the definition.
    std::string resolved(std::string value, const Element& user) {
        constexpr std::string_view OPEN = "url(#";
        // Without "url(#" `start` is npos, the second search finds nothing either, and the value
        // returns unchanged. In "url(#sky)" the id runs from 5 to 8, and the result might be
        // "url(#d0)".
        const std::size_t start = value.find(OPEN), end = value.find(')', start);
        if (end == value.npos) return value;
        const std::string id = value.substr(start + OPEN.size(), end - start - OPEN.size());
        return value.replace(start, end + 1 - start, urlOf(define(user.sheet->byId(id))));
    }

    Node define(const Element& element) {
        if (const auto known = copies.find(element.node); known != copies.end()) {
            return known->second;
        }
        // The entry is stored before the contents are filled in. A definition that refers back to
        // itself then finds its copy in the map instead of recursing without end.
        Node copy = copies[element.node] = addDefinition(element.node.name());
        element.blame([&] {
            copyAttributes(element, copy);
            if (element.is("clipPath")) {
                addOutline(element, copy, {}, {});
            } else if (element.is("pattern") || element.is("mask") || element.is("marker")) {
                // A fresh context, because a definition takes neither paint nor pose from its
                // user. That also lets users in different places share one copy.
                Context context;
                context.plainPaint = false;
                context.inherit(element);
                drawChildren(element, copy, context);
            } else {
                copyChildren(element, copy);
            }
        });
        return copy;
    }

    Node addDefinition(const char* tag) {
        // Done with the first definition, so a drawing that needs none keeps a bare <defs>.
        if (definitionCount == 0) {
            for (const auto& [name, value] : ROOT_PAINT) {
                setAttribute(drawing.definitions(), name, value);
            }
        }
        const Node definition = drawing.definitions().append_child(tag);
        // The counter only rises, so ids are unique within this drawing, but two drawings both
        // start at d0.
        setAttribute(definition, "id", "d" + std::to_string(definitionCount++));
        return definition;
    }

    static std::string urlOf(Node definition) {
        return std::string("url(#") + definition.attribute("id").value() + ')';
    }

    Drawing drawing;
    // From a node in the sheet to its copy in this drawing's <defs>.
    std::map<Node, Node> copies;
    int definitionCount = 0;
};

}  // namespace

Pose Pose::atFrame(const Element& flipbook, int index) const {
    const bool loops = flipbook.has("q:loop") || flipbook.has("q:art");
    Pose pose = *this;
    pose.frame = index;
    // In a loop the frame after the last is the first again, so four frames lie at 0, 0.25, 0.5
    // and 0.75. Otherwise the last one reaches the end: 0, 1/3, 2/3 and 1. The maximum avoids
    // dividing by zero for a single frame.
    pose.time = static_cast<double>(index) / std::max(1, frameCountOf(flipbook) - (loops ? 0 : 1));
    return pose;
}

Drawing expand(const Element& element, const Pose& pose) {
    return Expander().run(element, pose);
}

}  // namespace bake
