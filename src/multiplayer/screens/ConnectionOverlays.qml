import QtQuick
import CoverStory

RelayMultiplayerOverlayController {
    // The lobby shows these itself: to the server, both joins were a success.
    property alias roomFull: full
    property alias setUpRefused: refused

    anchors.fill: parent
    connecting: connecting
    createMatch: creating
    joinMatch: joining
    disconnect: noConnection
    createMatchFailed: notCreated
    joinMatchFailed: notJoined

    ProgressOverlay { id: connecting; objectName: "Connecting"; key: "overlay.connecting" }
    ProgressOverlay { id: creating; objectName: "CreateMatch"; key: "overlay.creating" }
    ProgressOverlay { id: joining; objectName: "JoinMatch"; key: "overlay.joining" }
    FailureOverlay { id: noConnection; objectName: "Disconnect"; key: "overlay.disconnect.title"; textKey: "overlay.disconnect.text" }
    FailureOverlay { id: notCreated; objectName: "CreateMatchFailed"; key: "overlay.create_failed.title"; textKey: "overlay.create_failed.text" }
    FailureOverlay { id: notJoined; objectName: "JoinMatchFailed"; key: "overlay.join_failed.title"; textKey: "overlay.join_failed.text" }
    FailureOverlay { id: full; objectName: "roomFull"; key: "overlay.join_failed.title"; textKey: "lobby.full" }
    FailureOverlay { id: refused; objectName: "setUpRefused"; key: "overlay.join_failed.title"; textKey: "lobby.unknown_location" }
}
