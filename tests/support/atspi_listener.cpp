// Listens on the accessibility bus as a screen reader does and prints, one
// line each, what a screen reader hears of one program:
//   window <role> | <name>                       a window activated
//   focus <role> | <name> | <description> | <label> | <checked> | <panel>
//   checked <role> | <name> | <0 or 1>
// where <label> is the text of what labels the item, <checked> "chosen" or
// empty, and <panel> the role and name of the nearest named panel around it.
// Usage: vantor_atspi_listener PID. Prints "listening" once it listens.

#include <atspi/atspi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int program = 0;

std::string Owned(gchar *text)
{
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

std::string Name(AtspiAccessible *item)
{
    return Owned(atspi_accessible_get_name(item, nullptr));
}

std::string Role(AtspiAccessible *item)
{
    return Owned(atspi_accessible_get_role_name(item, nullptr));
}

bool Has(AtspiAccessible *item, AtspiStateType state)
{
    AtspiStateSet *states = atspi_accessible_get_state_set(item);
    const bool has = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return has;
}

std::string LabelledBy(AtspiAccessible *item)
{
    std::string labels;
    GArray *relations = atspi_accessible_get_relation_set(item, nullptr);
    for (guint i = 0; relations && i < relations->len; ++i) {
        AtspiRelation *relation = g_array_index(relations, AtspiRelation *, i);
        if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY)
            for (gint t = 0; t < atspi_relation_get_n_targets(relation); ++t) {
                AtspiAccessible *label = atspi_relation_get_target(relation, t);
                labels += (labels.empty() ? "" : " ") + Name(label);
                g_object_unref(label);
            }
        g_object_unref(relation);
    }
    if (relations)
        g_array_free(relations, TRUE);
    return labels;
}

std::string Panel(AtspiAccessible *item)
{
    AtspiAccessible *parent = atspi_accessible_get_parent(item, nullptr);
    while (parent) {
        const std::string role = Role(parent);
        const std::string name = Name(parent);
        if (role == "panel" && !name.empty()) {
            g_object_unref(parent);
            return role + " " + name;
        }
        AtspiAccessible *next = atspi_accessible_get_parent(parent, nullptr);
        g_object_unref(parent);
        parent = next;
    }
    return {};
}

void Heard(AtspiEvent *event, void *)
{
    if (atspi_accessible_get_process_id(event->source, nullptr) != static_cast<guint>(program))
        return;
    const std::string type = event->type;
    std::string line;
    if (type == "window:activate") {
        line = "window " + Role(event->source) + " | " + Name(event->source);
    } else if (type == "object:state-changed:focused") {
        if (!event->detail1)
            return;
        line = "focus " + Role(event->source) + " | " + Name(event->source) + " | " +
               Owned(atspi_accessible_get_description(event->source, nullptr)) + " | " + LabelledBy(event->source) +
               " | " + (Has(event->source, ATSPI_STATE_CHECKED) ? "chosen" : "") + " | " + Panel(event->source);
    } else {
        line = "checked " + Role(event->source) + " | " + Name(event->source) + " | " + std::to_string(event->detail1);
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PID\n", argv[0]);
        return 2;
    }
    program = std::atoi(argv[1]);
    if (atspi_init() < 0)
        return 1;
    AtspiEventListener *listener = atspi_event_listener_new(Heard, nullptr, nullptr);
    for (const char *type : {"window:activate", "object:state-changed:focused", "object:state-changed:checked"})
        if (!atspi_event_listener_register(listener, type, nullptr))
            return 1;
    std::printf("listening\n");
    std::fflush(stdout);
    atspi_event_main();
    return 0;
}
