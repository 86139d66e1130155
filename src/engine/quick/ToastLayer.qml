import Kit

Toast { objectName: "toast" }
