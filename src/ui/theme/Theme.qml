pragma Singleton
import QtQuick

// The game's look, defined once. Every text colour has a contrast of at least 4.5:1 on the surfaces it is used on.
QtObject {
    // Set by the main scene.
    property bool rightToLeft: false
    property real windowWidth: 390
    property real windowHeight: 844
    readonly property bool compact: windowHeight < 700
    // A phone of the smallest width leaves a row of controls little room for its name.
    readonly property bool narrow: windowWidth < 360

    // Surfaces, from the back to the front, and the texts on them.
    readonly property color night: "#0B1026"
    readonly property color deep: "#141B3C"
    readonly property color surface: "#1E2752"
    readonly property color raised: "#2B3670"
    readonly property color line: "#46529A"
    readonly property color scrim: "#D9070A1A"
    readonly property color text: "#F6EFDD"
    readonly property color muted: "#B4BCE0"

    // Accents. Gold and teal carry ink; red carries white.
    readonly property color gold: "#FFC24B"
    readonly property color teal: "#3DD6C0"
    readonly property color red: "#C9303E"
    readonly property color coral: "#FFA694"
    readonly property color white: "#FFFFFF"

    // The paper of the secret cards, and the texts on it.
    readonly property color paper: "#F6EFDD"
    readonly property color paperShade: "#E6D5B0"
    readonly property color ink: "#141B3C"
    readonly property color faintInk: "#5A4636"
    readonly property color redInk: "#A82433"

    readonly property string bodyFont: "Noto Sans"
    readonly property string displayFont: "Noto Serif"
    readonly property font smallFont: Qt.font({family: bodyFont, pixelSize: caption})
    readonly property int caption: 13
    readonly property int body: compact ? 15 : 16
    readonly property int lead: compact ? 17 : 19
    readonly property int title: compact ? 22 : 26
    readonly property int hero: compact ? 30 : 38
    readonly property int giant: compact ? 52 : 68

    readonly property int gap: compact ? 8 : 12
    readonly property int margin: compact || narrow ? 14 : 20
    readonly property int radius: 18
    readonly property int touch: 44
    readonly property int buttonHeight: compact ? 50 : 58
    readonly property int columnWidth: 430
    readonly property int columnHeight: 932

    // Milliseconds.
    readonly property int quick: 90
    readonly property int leaveTime: 110
    readonly property int enterTime: 220
    readonly property int slow: 400
}
