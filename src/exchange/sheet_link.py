# Reads cells of a sheet open in LibreOffice Calc for Lexmera's spreadsheet import.
# Started with the pipe name as its one argument; answers one line per request line:
#   sheet <json name>          -> ok | error nosheet
#   row <r> <c> [<c> ...]      -> ok <json list of the cells' texts> | error ...
# and "ready" or "error noanswer" at the start. Every text is JSON, so line breaks and
# quotes inside cells cannot break the protocol.
import json
import sys

import uno
from com.sun.star.connection import NoConnectException
from com.sun.star.lang import DisposedException
from com.sun.star.uno import RuntimeException


def answer(*fields):
    sys.stdout.write("\t".join(fields) + "\n")
    sys.stdout.flush()


def spreadsheets(desktop):
    # The active document first, then every other one that has sheets.
    docs = []
    current = desktop.getCurrentComponent()
    if current is not None:
        docs.append(current)
    components = desktop.getComponents().createEnumeration()
    while components.hasMoreElements():
        doc = components.nextElement()
        if not any(doc == d for d in docs):
            docs.append(doc)
    return [d for d in docs if hasattr(d, "getSheets")]


def find_sheet(desktop, name):
    for doc in spreadsheets(desktop):
        sheets = doc.getSheets()
        if sheets.hasByName(name):
            return sheets.getByName(name)
    return None


def read_row(sheet, row, columns):
    first, last = min(columns), max(columns)
    # One call for the row's block; only numbers and the like need their shown text.
    data = sheet.getCellRangeByPosition(first - 1, row - 1, last - 1, row - 1).getDataArray()[0]
    texts = []
    for c in columns:
        value = data[c - first]
        if isinstance(value, str):
            texts.append(value)
        else:
            texts.append(sheet.getCellByPosition(c - 1, row - 1).getString())
    return texts


def main():
    pipe = sys.argv[1]
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    try:
        ctx = resolver.resolve("uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext")
    except NoConnectException:
        answer("error", "noanswer")
        return
    desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    answer("ready")
    sheet = None
    for line in sys.stdin:
        fields = line.rstrip("\n").split("\t")
        try:
            if fields[0] == "sheet":
                sheet = find_sheet(desktop, json.loads(fields[1]))
                if sheet is not None:
                    answer("ok")
                else:
                    answer("error", "nosheet")
            elif fields[0] == "row" and sheet is not None:
                row = int(fields[1])
                columns = [int(c) for c in fields[2:]]
                answer("ok", json.dumps(read_row(sheet, row, columns)))
            else:
                answer("error", "other", json.dumps("unknown request"))
        except DisposedException:
            answer("error", "noanswer")
            return
        except (RuntimeException, ValueError, IndexError) as e:
            answer("error", "other", json.dumps(str(e)))


if __name__ == "__main__":
    main()
