"""The one failure that the driver reports."""


class BakeError(Exception):
    """Stops the bake. The message names the job or file at fault."""
